/*
 * Remembers which objects a spot has accepted or turned down, and drives its drag handling late in
 * the frame. `Accepted` tests an object and files it in one of two sets, which later calls and
 * `UpdateDrag` consult.
 */
#include "legacy/dragging/DrageableSpot.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"

using namespace engine;

void DrageableSpotBase::Describe(TypeBuilder<DrageableSpotBase>& type)
{
    type.Base<Component>()
        .Field("m_ForceTestRoot", &DrageableSpotBase::m_ForceTestRoot)
        .Field("m_LLayers", &DrageableSpotBase::m_LLayers);
}

void DrageableSpotBase::Rejected()
{
    m_CurrentTch->GetTransform().SetPosition(m_CurrentTch->DragStartPos());
}

void DrageableSpotBase::IgnoreGo(SceneObject& other, bool ignore)
{
    if (ignore) {
        m_LRejectedGO.insert(&other);
    } else {
        m_LRejectedGO.erase(&other);
    }
}

Touchable* DrageableSpotBase::Accepted(SceneObject& other)
{
    Touchable* touchable = other.GetComponentInChildren<Touchable>();
    // An object is in both sets when, say, it was accepted and then ignored. It still passes here,
    // but `UpdateDrag` drops it without a `SetVlb` if its root is rejected.
    if (IsRejected(other) && m_LAcceptedGo.contains(&other)) {
        return touchable;
    }
    const bool mayBeTested =
        m_LLayers.empty() ? !IsRejected(other) : std::ranges::find(m_LLayers, other.layer) != m_LLayers.end();
    const bool fits = mayBeTested && touchable != nullptr && CarriesElement(touchable->GetRoot()) &&
                      (!m_ForceTestRoot || &touchable->GetRoot() == &other);
    (fits ? m_LAcceptedGo : m_LRejectedGO).insert(&other);
    return fits ? touchable : nullptr;
}

void DrageableSpotBase::OnLateUpdate()
{
    UpdateDrag();
    const auto isGone = [](const Handle<SceneObject>& other) { return !other; };
    // Done after `UpdateDrag`, which may still ask about these objects.
    std::erase_if(m_LAcceptedGo, isGone);
    std::erase_if(m_LRejectedGO, isGone);
}

void TaggeableBase::Describe(TypeBuilder<TaggeableBase>& type)
{
    type.Base<Component>().Implements<ITaggeable>();
}

void TageableSpot::Describe(TypeBuilder<TageableSpot>& type)
{
    type.Base<DrageableSpotBase>();
}
