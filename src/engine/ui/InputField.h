#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line of UTF-8 text, edited while the field is selected.
class InputField final : public Control {
public:
    static void Describe(TypeBuilder<InputField>& type);

    InputField();

    const std::string& GetText() const { return text; }
    /// Drops control characters and what is over the limit. Raises `onValueChanged` on a change.
    void SetText(std::string value);
    bool IsFocused() const { return focused; }

    void OnSelect() override;
    void OnDeselect() override;

    BoundEvent<std::string> onValueChanged;
    /// On Return, or when the field loses the selection.
    BoundEvent<std::string> onEndEdit;
    /// In characters; 0 for none.
    int characterLimit = 0;
    /// Left-aligned and anchored at its parent's left edge. It slides to keep the caret inside that parent.
    Handle<Text> label;
    /// Shown while the field is empty.
    Handle<Text> placeholder;
    /// A child of the label, anchored at its left edge.
    Handle<Graphic> caret;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnClicked(const PointerEvent& event) override;

    Routine Edit();
    void StopEditing();
    void Apply(const Keystroke& stroke);
    void Change(std::string value, std::size_t newCursor);
    void Show();

    std::string text;
    /// In bytes, always at the start of a character.
    std::size_t cursor = 0;
    bool focused = false;
    float blinkStart = 0.0F;
    Task editing;
};

}  // namespace engine
