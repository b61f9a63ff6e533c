// Tells each `Touchable` what the finger that came down on it does. A scene gets one from its `TouchInstaller`.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/injection/Container.h"
#include "legacy/touch/TouchCtrl.h"

class Touchable;

class MultiTouchMgr final : public engine::Object, public engine::ITickable {
public:
    enum class TouchState { ClickDown, ClickUp, Stationnary, Drag, None };

    static constexpr int NoFinger = -1;

    MultiTouchMgr() { Init(); }

    /// Forgets every touchable, and picks the controller that suits the device.
    void Init();
    void Tick() override { ManualUpdate(); }
    /// Handles this frame's touches. What a touchable throws ends that, and is passed on.
    void ManualUpdate();

    void Register(Touchable& touchable);
    void UnRegister(Touchable& touchable);
    /// From the next frame on, the finger that holds `old` moves `replacement`.
    void ReplaceTouchable(Touchable* old, Touchable& replacement);
    /// Forgets the touchables that have been destroyed.
    void Clean();

    /// A touch goes through the colliders on these layers.
    void RegisterIgnoredLayer(const std::vector<std::string>& layers);
    void UnRegisterIgnoredLayer(const std::vector<std::string>& layers);

    TouchCtrlBase& TouchCrtl() const { return *m_CurrentCrtl; }
    /// These three tell of the last touch that was handled in the latest tick.
    TouchState CurrentState() const { return m_CurrentState; }
    bool HasStartDraging() const { return m_HasStartDraging; }
    Touchable* CurrentTouchable() const { return m_CurrentTouchable; }
    /// The last one that was handed a finger by `ReplaceTouchable`.
    Touchable* FocusedTouchable() const { return m_FocusedTouchable; }

    /// The enabled touchable under a screen point. A box collider, with or without one, hides all flat colliders.
    Touchable* GetTouchableAtPosition(float x, float y) const;
    Touchable* GetTouchableFromTouchID(int fingerId) const;
    int GetTouchableID(const Touchable& touchable) const;

    /// A blank record when that finger is not on the screen.
    engine::Touch GetTouchFromFingerID(int fingerId) const;
    /// Where the finger is on the screen, or without one the pointer.
    engine::Vec3 GetTchTouchPosition(const Touchable& touchable) const;
    engine::Vec3 GetTchTouchPosition(int fingerId) const;
    int GetTouchCount() const { return m_CurrentCrtl->TouchCount(); }
    /// Counts the fingers that are down; zero for an index beyond them.
    engine::Vec3 GetTouchPosFromIdx(int index) const;
    engine::Vec3 MousePosition() const { return m_CurrentCrtl->MousePosition(); }
    engine::Vec3 MouseWorld() const;

    /// This frame's touches, for a developer to read.
    std::string Info() const;

    bool m_BlockInput = false;

private:
    void Begin(const engine::Touch& touch);
    void Continue(const engine::Touch& touch);
    void End(const engine::Touch& touch);
    /// After a block, a finger that is no longer down was lifted while nobody listened.
    void LetGoOfLiftedFingers(const std::vector<engine::Touch>& touches);
    /// Its touch ended unseen, or was taken away: it hears the end of it, but no click.
    void LetGo(Touchable& touchable);

    TouchState m_CurrentState = TouchState::None;
    bool m_HasStartDraging = false;
    /// Input has been blocked since touches were last handled.
    bool m_WasBlocked = false;
    engine::Handle<Touchable> m_CurrentTouchable;
    engine::Handle<Touchable> m_FocusedTouchable;
    /// Every registered touchable, with the finger that holds it.
    std::map<engine::Handle<Touchable>, int> m_DID;
    std::set<std::string> m_LIgnoredLayers;
    std::unique_ptr<TouchCtrlBase> m_CurrentCrtl;
};

/// Binds what the touchables of its scene need: the manager, and the factory that copies objects.
class TouchInstaller final : public engine::Installer {
public:
    static void Describe(engine::TypeBuilder<TouchInstaller>& type);

    void InstallBindings(engine::Container& container) override;
};
