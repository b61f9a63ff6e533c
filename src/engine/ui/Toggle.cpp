/*
 * Keeps an on/off state, shows it through a mark object and makes the toggles of a group exclude
 * each other. Clicks and setters end in Set(), which updates the mark, then lets JoinGroup()
 * switch the others off, and raises its own event last.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type)
{
    type.Base<Control>()
        .Field("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
        .Field("group", &Toggle::group)
        .Field("mark", &Toggle::mark)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

ToggleGroup* Toggle::Group() const
{
    return group;
}

void Toggle::SetGroup(ToggleGroup* value)
{
    if (group) {
        std::erase(group->toggles, this);
    }
    group = value;
    JoinGroup();
}

void Toggle::OnEnabled()
{
    Control::OnEnabled();
    if (mark) {
        mark->SetActive(isOn);
    }
    JoinGroup();
}

void Toggle::OnClicked(const PointerEvent&)
{
    // Without allowSwitchOff, a click on the toggle that is on does nothing; code may still switch
    // it off through the setters.
    if (!isOn || !group || group->allowSwitchOff) {
        SetIsOn(!isOn);
    }
}

void Toggle::Set(bool value, bool notify)
{
    // Before loading is done only the value is stored; OnEnabled() later applies it to the mark
    // and the group.
    if (std::exchange(isOn, value) == value || !loaded) {
        return;
    }
    if (mark) {
        mark->SetActive(isOn);
    }
    JoinGroup(notify);
    if (notify) {
        onValueChanged.Raise(value);
    }
}

void Toggle::JoinGroup(bool notify)
{
    if (!group) {
        return;
    }
    std::erase_if(group->toggles, [this](const Handle<Toggle>& toggle) { return !toggle || toggle == this; });
    // A copy, because switching another toggle off makes it call JoinGroup() too, which erases and
    // appends entries in the list being walked.
    const auto others = group->toggles;
    group->toggles.emplace_back(this);
    for (const Handle<Toggle>& other : others) {
        if (isOn && other) {
            other->Set(false, notify);
        }
    }
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type)
{
    type.Base<Component>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

Toggle* ToggleGroup::Current() const
{
    const auto found = std::ranges::find_if(toggles, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return found != toggles.end() ? found->get() : nullptr;
}

}  // namespace engine
