#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace engine {

class ToggleGroup;

class Toggle : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` on a change, after the rest of the group has been switched off.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* Group() const;
    /// A toggle that is on switches the others of its new group off.
    void SetGroup(ToggleGroup* value);

    BoundEvent<bool> onValueChanged;
    /// Active exactly while the toggle is on.
    Handle<SceneObject> mark;

protected:
    void OnEnabled() override;
    void OnClicked(const PointerEvent& event) override;

private:
    void Set(bool value, bool notify);
    void JoinGroup(bool notify = true);

    bool isOn = false;
    Handle<ToggleGroup> group;
};

/// At most one of its toggles is on.
class ToggleGroup final : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// The toggle that is on, or null.
    Toggle* Current() const;

    /// Whether a click may switch the current toggle off.
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    std::vector<Handle<Toggle>> toggles;
};

}  // namespace engine
