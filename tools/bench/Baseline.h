// What SDL alone costs on this machine: the yardstick of the game's start and memory.
#pragma once

namespace bench {

/// Opens a bare window the size of the game's, shows one empty picture and says "picture", then a few more and says
/// how much memory the process holds.
int ShowBareWindow();

}  // namespace bench
