// What every fuzz target shares: the game's types and a runtime over its content, made once, and a reader's errors,
// which are its way of refusing bad data, told from its faults. A refusal is an `Error`, which says what is wrong; any
// other exception, such as one from the standard library, is a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/base/Errors.h"

namespace fuzz {

/// Called once, before the first input.
void Prepare();

template <class Read>
int Feed(const std::uint8_t* data, std::size_t size, Read read)
{
    try {
        read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const engine::Error&) {
        // A clear refusal; libFuzzer reports any other exception as a fault, and the sanitizers the rest.
    }
    return 0;
}

}  // namespace fuzz
