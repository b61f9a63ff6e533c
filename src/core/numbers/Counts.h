// Counts of what the child did that the save keeps, such as visits, wins and payments.
#pragma once

#include <algorithm>
#include <limits>

namespace VEXO::Counts {

/// What a saved count reads as: one below 0 can only come from a damaged save, in which nothing was counted.
constexpr int Sound(int count)
{
    return std::max(count, 0);
}

/// The largest count stays as it is, where one more would wrap round to a negative count.
constexpr int OneMore(int count)
{
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

}  // namespace VEXO::Counts
