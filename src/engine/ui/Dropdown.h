#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

/// Shows the chosen option, and on a click a list of them all.
class Dropdown final : public Control {
public:
    static void Describe(TypeBuilder<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    void AddOption(std::string text);
    /// The index of the chosen option.
    int GetValue() const { return value; }
    /// Clamped to the options. Raises `onValueChanged` on a change.
    void SetValue(int index);

    void Open();
    void Close();

    BoundEvent<int> onValueChanged;
    Handle<Text> caption;
    /// Active while the list is open.
    Handle<SceneObject> list;
    /// An inactive button with a text, inside the list; it is copied for each option.
    Handle<Button> item;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnClicked(const PointerEvent&) override { Open(); }
    int Clamped(int index) const;
    void ShowCaption();

    std::vector<std::string> options;
    int value = 0;
    std::vector<Handle<SceneObject>> rows;
};

}  // namespace engine
