/*
 * Edits a line of UTF-8 text with a routine that takes the frame's keystrokes while the field is
 * focused. Keys, clicks and `SetText` all end in `Change`, the one place that writes the text and
 * the cursor; it then refreshes the widgets through `Show` and raises the event. Focus is kept in
 * step with the input service's `wantsText`, so editing has to end through `StopEditing`, which
 * clears both.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

constexpr float BlinkSeconds = 1.0F;
constexpr float CaretRoom = 6.0F;

bool StartsCharacter(char byte)
{
    // Continuation bytes have the form 10xxxxxx. In the two bytes C3 A9 the first starts a
    // character and the second does not.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t NextCharacter(const std::string& text, std::size_t offset)
{
    // Steps at least one byte, then over continuation bytes. At the end of the text it stays
    // there, so callers need no check of their own.
    while (offset < text.size() && ++offset < text.size() && !StartsCharacter(text[offset])) {
    }
    return offset;
}

std::size_t PreviousCharacter(const std::string& text, std::size_t offset)
{
    // Steps back before it tests, so a cursor at the start of a character reaches the one before;
    // offset 0 stays 0.
    while (offset > 0 && !StartsCharacter(text[--offset])) {
    }
    return offset;
}

/// The first characters of a text, without its control characters.
std::string Accepted(std::string text, std::optional<std::ptrdiff_t> limit)
{
    // The byte is taken as unsigned because those of multi-byte characters are 0x80 and above; as
    // negative values they would count as control characters.
    std::erase_if(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    // A limit of zero or less leaves an empty text, which `Apply` relies on when the field is
    // full.
    if (limit) {
        std::size_t end = 0;
        for (std::ptrdiff_t count = 0; count < *limit; ++count) {
            end = NextCharacter(text, end);
        }
        text.resize(end);
    }
    return text;
}

/// How far from the start of the text the character at that byte begins.
float DistanceTo(const TextLayout& layout, std::size_t offset)
{
    // The offset at the end of the text belongs to no character, so the caret then goes after the
    // last one's advance.
    const auto found = std::ranges::find(layout.characters, offset, &PlacedCharacter::offset);
    if (found != layout.characters.end()) {
        return found->pen.x;
    }
    return layout.characters.empty() ? 0.0F : layout.characters.back().pen.x + layout.characters.back().advance;
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type)
{
    type.Base<Control>()
        .Field("characterLimit", &InputField::characterLimit)
        .Field("text", &InputField::GetText, &InputField::SetText)
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("caret", &InputField::caret)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Property("focused", &InputField::IsFocused);
}

InputField::InputField()
{
    pressedScale = 0.98F;
}

void InputField::SetText(std::string value)
{
    value = Accepted(std::move(value), characterLimit > 0 ? std::optional(characterLimit) : std::nullopt);
    const std::size_t end = value.size();
    Change(std::move(value), end);
}

void InputField::Change(std::string value, std::size_t newCursor)
{
    const bool changed = value != text;
    text = std::move(value);
    cursor = newCursor;
    // Until `loaded` is set the value is just stored: no widget is touched and no event raised.
    if (!loaded) {
        return;
    }
    // Restarting the blink keeps the caret visible right after a keystroke or a move.
    blinkStart = Time::Real();
    Show();
    if (changed) {
        onValueChanged.Raise(text);
    }
}

void InputField::OnSelect()
{
    // A click also comes through here, so a field that is being edited must not start a second
    // routine.
    if (focused || !IsUsable()) {
        return;
    }
    focused = GetInput().wantsText = true;
    Change(text, text.size());
    editing.Stop();
    editing = Start(Edit());
}

void InputField::OnDeselect()
{
    if (focused) {
        // Focus is cleared before the event, so a handler that deselects the field again does not
        // raise it twice.
        StopEditing();
        onEndEdit.Raise(text);
    }
}

void InputField::StopEditing()
{
    focused = GetInput().wantsText = false;
    editing.Stop();
    Show();
}

void InputField::OnEnabled()
{
    Control::OnEnabled();
    Show();
}

void InputField::OnDisabled()
{
    // Unlike a deselection, this ends the editing without `onEndEdit`.
    if (focused) {
        StopEditing();
    }
    Control::OnDisabled();
}

void InputField::OnClicked(const PointerEvent& event)
{
    OnSelect();
    if (label) {
        const float x = label->transform().ToLocal(event.worldPosition).x;
        const auto& characters = label->Layout().characters;
        // Finds the first character whose middle is right of the click. With its pen at 10 and an
        // advance of 8, a click at 13 puts the cursor before it and one at 15 after it.
        const auto next =
            std::ranges::find_if(characters, [x](auto& each) { return x < each.pen.x + each.advance / 2; });
        Change(text, next != characters.end() ? std::min(next->offset, text.size()) : text.size());
    }
}

Routine InputField::Edit()
{
    // A field focused by what a key did must not take that key too.
    co_await NextFrame{};
    while (IsUsable()) {
        for (const Keystroke& stroke : GetInput().Keystrokes()) {
            // Return or Escape may end the editing partway through a frame's keystrokes; the rest
            // are then dropped.
            if (focused) {
                Apply(stroke);
            }
        }
        // Refreshed each frame even without input, since the caret's blinking depends on the time.
        Show();
        co_await NextFrame{};
    }
    OnDeselect();
}

void InputField::Apply(const Keystroke& stroke)
{
    const std::size_t previous = PreviousCharacter(text, cursor);
    const std::size_t next = NextCharacter(text, cursor);
    switch (stroke.key) {
        case Key::None: {
            // With a limit of 10 and 8 characters present, 2 more are taken from what was typed.
            // The text counts in characters, the cursor in bytes.
            const auto room = characterLimit - std::ranges::count_if(text, StartsCharacter);
            const std::string typed = Accepted(stroke.text, characterLimit > 0 ? std::optional(room) : std::nullopt);
            return Change(std::string(text).insert(cursor, typed), cursor + typed.size());
        }
        case Key::Backspace:
            // At the start of the text `previous` equals `cursor`, so nothing is erased and no
            // change is raised.
            return Change(std::string(text).erase(previous, cursor - previous), previous);
        case Key::Delete:
            return Change(std::string(text).erase(cursor, next - cursor), cursor);
        case Key::Left:
            return Change(text, previous);
        case Key::Right:
            return Change(text, next);
        case Key::Home:
            return Change(text, 0);
        case Key::End:
            return Change(text, text.size());
        case Key::Return:
        case Key::Escape:
            return OnDeselect();
        default:
            return;
    }
}

void InputField::Show()
{
    if (placeholder) {
        placeholder->SetEnabled(text.empty());
    }
    if (!label) {
        return;
    }
    label->SetText(text);
    RectTransform& line = label->rectTransform();
    const float caretX = focused ? DistanceTo(label->Layout(), cursor) : 0.0F;
    const float window = line.ParentRect() != nullptr ? line.ParentRect()->Size().x : caretX;
    // Slides the text left just far enough. In a window of 100 a caret at 130 gives 100 - 6 - 130
    // = -36, so it shows at 94; a caret at 50 gives 0. Without focus `caretX` is 0, which brings
    // the start of the text back.
    line.SetAnchoredPosition({std::min(window - CaretRoom - caretX, 0.0F), line.AnchoredPosition().y});
    if (caret) {
        caret->rectTransform().SetAnchoredPosition({caretX, 0.0F});
        caret->SetEnabled(focused && Repeat(Time::Real() - blinkStart, BlinkSeconds) < BlinkSeconds / 2);
    }
}

}  // namespace engine
