// How often the computer plays any move instead of its best.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/runtime/Random.h"

namespace VEXO {

class Randomizer {
public:
    virtual ~Randomizer() = default;
    virtual bool IsRandom() = 0;
};

/// A shuffled bag: every `listSize` draws hold exactly `randomSize` that are true. It is made on the main thread, and
/// has a generator of its own from then on, so that the worker may draw from it.
class ChessSortedListRandomizer final : public Randomizer {
public:
    /// Throws `ArgumentOutOfRangeError` for a list size below 1.
    ChessSortedListRandomizer(int listSize, int randomSize);

    void Populate();
    bool IsRandom() override;

private:
    std::vector<bool> randoms;
    std::size_t current = 0;
    Random random;
};

}  // namespace VEXO
