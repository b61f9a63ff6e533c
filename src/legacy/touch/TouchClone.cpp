/*
 * When a drag on its touchable starts, makes a copy beside it and has the manager hand the finger
 * to that copy. `OnStart` hooks both drag events, so `m_Tch` has to be set by then.
 */
#include "legacy/touch/TouchClone.h"

#include "core/objects/GameObjectExtension.h"
#include "engine/reflection/TypeBuilder.h"
#include "legacy/factories/FactoryGameObject.h"
#include "legacy/touch/MultiTouchMgr.h"
#include "legacy/touch/Touchable.h"

using namespace engine;
using namespace VEXO::GameObjectExtension;

void TouchClone::Describe(TypeBuilder<TouchClone>& type)
{
    type.Base<Component>()
        .Inject(&TouchClone::m_TchMgr)
        .Inject(&TouchClone::m_FctGO)
        .Field("m_Tch", &TouchClone::m_Tch)
        .Field("m_EvtCloned", &TouchClone::m_EvtCloned)
        .Field("m_AutoDestroy", &TouchClone::m_AutoDestroy);
}

void TouchClone::Init(MultiTouchMgr& manager)
{
    m_TchMgr = &manager;
}

void TouchClone::OnStart()
{
    m_Tch->m_DraggedStart.Add(this, &TouchClone::Clone);
    // Dragged follows DraggedStart within the same `OnDrag`, so this clears the original's drag
    // flag right after the copy has been made.
    m_Tch->m_Dragged.Add(this, [this] { m_Tch->Stop(); });
}

void TouchClone::Clone()
{
    SceneObject& copy = m_FctGO->InstantiatePrefab(&m_Tch->GetRoot());
    copy.SetParent(object().Parent(), Keep::Local);
    copy.transform().SetLocalPosition(transform().LocalPosition());
    // Otherwise the copy, once dragged, would make a copy of its own.
    DestroyAll<TouchClone>(copy, true);
    m_TchMgr->ReplaceTouchable(m_Tch, *Handle(GetComponentRecu<Touchable>(copy)));
    m_EvtCloned.Raise(&copy);
    m_OnCloned.Raise(copy);
    // Last, so that listeners still find the copy under the original's parent.
    if (m_AutoDestroy) {
        DestrucOnUup(copy);
    }
}

void TouchClone::DestrucOnUup(SceneObject& copy)
{
    copy.tag = DoNotBoundsTag;
    copy.SetParent(nullptr);
    Handle(GetComponentRecu<Touchable>(copy))->m_TouchUp.Add(&copy, [&copy] { Destroy(&copy); });
}
