/*
 * Cuts UTF-8 text to a number of characters by counting lead bytes, so that a multi-byte character
 * is kept or dropped whole.
 */
#include "core/utilities/StringExt.h"

#include "engine/base/Errors.h"

namespace VEXO::StringExt {
namespace {

bool StartsCharacter(char byte)
{
    constexpr unsigned TopTwoBits = 0xC0;
    constexpr unsigned Continuation = 0x80;
    return (static_cast<unsigned char>(byte) & TopTwoBits) != Continuation;
}

}  // namespace

std::string Truncate(std::string_view value, int maxLength)
{
    if (maxLength < 0 && !value.empty()) {
        throw engine::ArgumentOutOfRangeError("The length cannot be negative.");
    }
    int characters = 0;
    for (std::size_t end = 0; end < value.size(); ++end) {
        // Only a lead byte raises the count: for "aéb" and 2, the cut falls at byte 3, where the
        // third character starts.
        if (StartsCharacter(value[end]) && characters++ == maxLength) {
            return std::string(value.substr(0, end));
        }
    }
    return std::string(value);
}

}  // namespace VEXO::StringExt
