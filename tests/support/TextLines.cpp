#include "support/TextLines.h"

#include "engine/base/Text.h"
#include "engine/ui/Text.h"

bool LeavesAWordAlone(const engine::Text& text)
{
    const auto& characters = text.Layout().characters;
    const auto isBlank = [](const engine::PlacedCharacter& placed) { return placed.character <= U' '; };
    const auto last = std::find_if_not(characters.rbegin(), characters.rend(), isBlank);
    if (last == characters.rend()) {
        return false;
    }
    auto first = std::prev(last.base());
    while (first != characters.begin() && std::prev(first)->pen.y == last->pen.y) {
        --first;
    }
    // A line that a line feed begins was written so, as the words of the parental gate are.
    if (first == characters.begin() || std::prev(first)->character == U'\n') {
        return false;
    }
    const std::string_view words = engine::Trim(std::string_view(text.GetText()).substr(first->offset));
    return words.find(' ') == std::string_view::npos;
}
