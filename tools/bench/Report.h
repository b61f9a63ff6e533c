// What a player waits for and what the game holds, measured in fresh processes and set beside SDL alone.
#pragma once

namespace bench {

/// Runs `program` again in its measuring modes, and prints a table of what it found against the game's limits.
int Report(const char* program);

}  // namespace bench
