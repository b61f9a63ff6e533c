/*
 * Deals true and false from a shuffled bag and shuffles the same entries again once the last is
 * drawn, so that the proportion holds over each full pass and not just on average.
 */
#include "rules/opponent/ChessSortedListRandomizer.h"

namespace VEXO {

ChessSortedListRandomizer::ChessSortedListRandomizer(int listSize, int randomSize) : random(GetRandom().Bits())
{
    if (listSize < 1) {
        throw ArgumentOutOfRangeError("A bag of random moves needs at least one entry.");
    }
    // Sizes 5 and 2 give two true entries and three false; a `randomSize` of `listSize` or more
    // makes them all true.
    for (int index = 0; index < listSize; ++index) {
        randoms.push_back(index < randomSize);
    }
    Populate();
}

void ChessSortedListRandomizer::Populate()
{
    for (int last = static_cast<int>(randoms.size()) - 1; last > 0; --last) {
        std::vector<bool>::swap(randoms[last], randoms[random.Range(0, last + 1)]);
    }
    current = 0;
}

bool ChessSortedListRandomizer::IsRandom()
{
    const bool drawn = randoms[current];
    if (++current == randoms.size()) {
        Populate();
    }
    return drawn;
}

}  // namespace VEXO
