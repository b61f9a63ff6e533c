// What the older framework's touch manager drives. Its object needs a collider, and its scene a `TouchInstaller`.
//
// A tap raises TouchDown; in each frame of the hold Staionnary, then TouchOver or TouchExit; then TouchUp and
// ClickedUp. In a frame in which the finger moves, Dragged takes the place of Staionnary, the first time after
// DraggedStart; such a touch ends with DraggedEnd in place of ClickedUp.
#pragma once

#include "engine/objects/Transform.h"
#include "legacy/touch/ComponentDelegates.h"
#include "legacy/touch/TouchEvents.h"

class MultiTouchMgr;

class Touchable : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Touchable>& type);

    /// Joins a manager, as it does by itself with the one that it is injected with.
    void Init(MultiTouchMgr& manager);

    /// An override calls these, so that the events are raised.
    virtual void OnTouchDown();
    virtual void OnTouchUp();
    virtual void OnDrag();
    virtual void OnStationnary();
    virtual void OnTouchOver();
    virtual void OnTouchExit();
    /// Every frame.
    virtual void ManualUpdate() {}

    MultiTouchMgr* TouchMgr() const { return m_TouchMgr; }
    /// Where the root was in the world when the latest drag began.
    engine::Vec3 DragStartPos() const { return m_DragStartPos; }
    bool IsHold() const { return m_IsHold; }
    /// For one frame after the finger has lifted or slid off.
    bool IsTouchedUp() const { return m_IsTouchedUp; }
    bool IsDraged() const { return m_Draged; }
    void ForceDragToOn() { m_Draged = true; }
    /// No longer counts as held or dragged.
    void Stop();
    /// Ends a touch that the player was not seen to end: its lift went unseen while input was blocked, or the device
    /// took it away. It hears its up, and its drag end when it was dragged, but it was no click.
    void LetGo();

    /// The object that stands for this touchable: its own, unless it was given another.
    engine::SceneObject& GetRoot() const { return m_Root ? *m_Root : object(); }
    void SetRoot(engine::SceneObject* root) { m_Root = root; }
    engine::Transform& GetTransform() const { return GetRoot().transform(); }
    /// Where its finger is on the screen, or without one the pointer.
    engine::Vec3 GetMyTouchPosition() const;

    /// A callback is handed the first `T` on or below the root. When there is none, it is ignored.
    template <class T>
    void AddTouchDown(const ComponentCallback<T>& callback)
    {
        RegisterDel_LL(callback, m_DTouchDown);
    }
    template <class T>
    void AddTouchUp(const ComponentCallback<T>& callback)
    {
        RegisterDel_LL(callback, m_DTouchUp);
    }
    template <class T>
    void AddTouchOver(const ComponentCallback<T>& callback)
    {
        RegisterDel_LL(callback, m_DTouchOver);
    }
    template <class T>
    void AddTouchExit(const ComponentCallback<T>& callback)
    {
        RegisterDel_LL(callback, m_DTouchExit);
    }
    template <class T>
    void AddClickedUp(const ComponentCallback<T>& callback)
    {
        RegisterDel_LL(callback, m_DClickedUp);
    }
    template <class T>
    void AddDragged(const ComponentCallback<T>& callback)
    {
        RegisterDel_LL(callback, m_DDragged);
    }
    template <class T>
    void AddDraggedStart(const ComponentCallback<T>& callback)
    {
        RegisterDel_LL(callback, m_DDraggedStart);
    }
    template <class T>
    void AddDraggedEnd(const ComponentCallback<T>& callback)
    {
        RegisterDel_LL(callback, m_DDraggedEnd);
    }
    template <class T>
    void AddStaionnary(const ComponentCallback<T>& callback)
    {
        RegisterDel_LL(callback, m_DStaionnary);
    }
    template <class T>
    void RmTouchDown(const ComponentCallback<T>& callback)
    {
        UnRegisterDel_LL(callback, m_DTouchDown);
    }
    template <class T>
    void RmTouchUp(const ComponentCallback<T>& callback)
    {
        UnRegisterDel_LL(callback, m_DTouchUp);
    }
    template <class T>
    void RmTouchOver(const ComponentCallback<T>& callback)
    {
        UnRegisterDel_LL(callback, m_DTouchOver);
    }
    template <class T>
    void RmTouchExit(const ComponentCallback<T>& callback)
    {
        UnRegisterDel_LL(callback, m_DTouchExit);
    }
    template <class T>
    void RmClickedUp(const ComponentCallback<T>& callback)
    {
        UnRegisterDel_LL(callback, m_DClickedUp);
    }
    template <class T>
    void RmDragged(const ComponentCallback<T>& callback)
    {
        UnRegisterDel_LL(callback, m_DDragged);
    }
    template <class T>
    void RmDraggedStart(const ComponentCallback<T>& callback)
    {
        UnRegisterDel_LL(callback, m_DDraggedStart);
    }
    template <class T>
    void RmDraggedEnd(const ComponentCallback<T>& callback)
    {
        UnRegisterDel_LL(callback, m_DDraggedEnd);
    }
    template <class T>
    void RmStaionnary(const ComponentCallback<T>& callback)
    {
        UnRegisterDel_LL(callback, m_DStaionnary);
    }

    /// Each event is raised on five channels, in the order in which they are declared.
    engine::Event<> m_TouchDown, m_TouchUp, m_TouchOver, m_TouchExit, m_ClickedUp, m_Dragged, m_DraggedStart,
        m_DraggedEnd, m_Staionnary;
    engine::Event<Touchable&> m_TouchDownTch, m_TouchUpTch, m_TouchOverTch, m_TouchExitTch, m_ClickedUpTch,
        m_DraggedTch, m_DraggedStartTch, m_DraggedEndTch, m_StaionnaryTch;

    /// While the finger that holds it is over it.
    bool m_IsHold = false;

protected:
    /// An override calls these.
    void OnCreated() override;
    void OnDestroyed() override;

    /// Content can bind these only where a subclass describes them.
    EventVoid m_EvtTouchDown, m_EvtTouchUp, m_EvtTouchOver, m_EvtTouchExit, m_EvtClickedUp, m_EvtDragged,
        m_EvtDraggedStart, m_EvtDraggedEnd, m_EvtStaionnary;
    EventTch m_EvtTouchDownTch, m_EvtTouchUpTch, m_EvtTouchOverTch, m_EvtTouchExitTch, m_EvtClickedUpTch,
        m_EvtDraggedTch, m_EvtDraggedStartTch, m_EvtDraggedEndTch, m_EvtStaionnaryTch;

    /// Whether the touch that ends now is a click: it never moved, and the player was seen to lift it. An override of
    /// `OnTouchUp` asks before it calls the base.
    bool EndsInClick() const { return !m_Draged && !m_LiftUnseen; }

    bool m_Draged = false;
    engine::Handle<MultiTouchMgr> m_TouchMgr;
    engine::Vec3 m_DragStartPos;

private:
    void OnUpdate() override { ManualUpdate(); }
    void OnLateUpdate() override;

    template <class T>
    void RegisterDel_LL(const ComponentCallback<T>& callback, ComponentDelegates& delegates) const
    {
        delegates.Add(GetRoot().GetComponentInChildren<T>(), callback);
    }
    template <class T>
    void UnRegisterDel_LL(const ComponentCallback<T>& callback, ComponentDelegates& delegates) const
    {
        delegates.Remove(GetRoot().GetComponentInChildren<T>(), callback);
    }
    void Raise(const engine::Event<>& plain, const engine::Event<Touchable&>& withSelf, const EventVoid& bound,
               const EventTch& boundWithSelf, const ComponentDelegates& delegates);

    ComponentDelegates m_DTouchDown, m_DTouchUp, m_DTouchOver, m_DTouchExit, m_DClickedUp, m_DDragged, m_DDraggedStart,
        m_DDraggedEnd, m_DStaionnary;

    engine::Handle<engine::SceneObject> m_Root;
    bool m_IsHoldLast = false;
    bool m_IsTouchedUp = false;
    bool m_LiftUnseen = false;
};
