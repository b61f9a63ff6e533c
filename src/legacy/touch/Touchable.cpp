/*
 * Turns the manager's calls into events, and keeps the flags that tell a click from a drag.
 * `OnTouchDown` clears the drag and unseen-lift flags, the calls made during the touch update the
 * hold and the drag, and `OnTouchUp` chooses between drag end and click before it clears them all.
 */
#include "legacy/touch/Touchable.h"

#include "engine/reflection/TypeBuilder.h"
#include "legacy/touch/MultiTouchMgr.h"

using namespace engine;

void Touchable::Describe(TypeBuilder<Touchable>& type)
{
    type.Base<Component>()
        .Inject(&Touchable::m_TouchMgr)
        .Field("m_Root", &Touchable::m_Root)
        .Property("IsHold", &Touchable::IsHold)
        .Property("IsDraged", &Touchable::IsDraged)
        .Method("Stop", &Touchable::Stop);
}

void Touchable::Init(MultiTouchMgr& manager)
{
    m_TouchMgr = &manager;
    manager.Register(*this);
}

void Touchable::OnCreated()
{
    // Without an injected manager it stays unregistered until someone calls `Init`.
    if (m_TouchMgr) {
        Init(*m_TouchMgr);
    }
}

void Touchable::OnDestroyed()
{
    if (m_TouchMgr) {
        m_TouchMgr->UnRegister(*this);
    }
    m_TouchMgr = nullptr;
}

void Touchable::OnLateUpdate()
{
    // Compared before the old value is overwritten: a hold of true, true, false, false gives
    // false, false, true, false.
    m_IsTouchedUp = m_IsHoldLast && !m_IsHold;
    m_IsHoldLast = m_IsHold;
}

Vec3 Touchable::GetMyTouchPosition() const
{
    return m_TouchMgr->GetTchTouchPosition(*this);
}

void Touchable::Stop()
{
    m_IsHold = false;
    m_Draged = false;
    m_LiftUnseen = false;
}

void Touchable::LetGo()
{
    // Set before the call, because `OnTouchUp` and its overrides ask `EndsInClick`. The `Stop` at
    // the end of the base version clears it again.
    m_LiftUnseen = true;
    OnTouchUp();
}

void Touchable::OnTouchDown()
{
    m_Draged = false;
    m_LiftUnseen = false;
    Raise(m_TouchDown, m_TouchDownTch, m_EvtTouchDown, m_EvtTouchDownTch, m_DTouchDown);
}

void Touchable::OnTouchUp()
{
    Raise(m_TouchUp, m_TouchUpTch, m_EvtTouchUp, m_EvtTouchUpTch, m_DTouchUp);
    if (m_Draged) {
        Raise(m_DraggedEnd, m_DraggedEndTch, m_EvtDraggedEnd, m_EvtDraggedEndTch, m_DDraggedEnd);
    } else if (EndsInClick()) {
        Raise(m_ClickedUp, m_ClickedUpTch, m_EvtClickedUp, m_EvtClickedUpTch, m_DClickedUp);
    }
    Stop();
}

void Touchable::OnDrag()
{
    if (!m_Draged) {
        m_DragStartPos = GetTransform().Position();
        Raise(m_DraggedStart, m_DraggedStartTch, m_EvtDraggedStart, m_EvtDraggedStartTch, m_DDraggedStart);
    }
    // Set after DraggedStart and before Dragged, so that a Dragged listener that calls `Stop`, as
    // `TouchClone` does, leaves it false. After `ForceDragToOn` the block above is skipped: no
    // DraggedStart, and the old `m_DragStartPos` stays.
    m_Draged = true;
    Raise(m_Dragged, m_DraggedTch, m_EvtDragged, m_EvtDraggedTch, m_DDragged);
}

void Touchable::OnStationnary()
{
    Raise(m_Staionnary, m_StaionnaryTch, m_EvtStaionnary, m_EvtStaionnaryTch, m_DStaionnary);
}

void Touchable::OnTouchOver()
{
    m_IsHold = true;
    Raise(m_TouchOver, m_TouchOverTch, m_EvtTouchOver, m_EvtTouchOverTch, m_DTouchOver);
}

void Touchable::OnTouchExit()
{
    m_IsHold = false;
    Raise(m_TouchExit, m_TouchExitTch, m_EvtTouchExit, m_EvtTouchExitTch, m_DTouchExit);
}

void Touchable::Raise(const Event<>& plain, const Event<Touchable&>& withSelf, const EventVoid& bound,
                      const EventTch& boundWithSelf, const ComponentDelegates& delegates)
{
    plain.Raise();
    withSelf.Raise(*this);
    bound.Raise();
    boundWithSelf.Raise(this);
    delegates.Invoke();
}
