// What SDL alone costs on this machine: the yardstick of the game's start, memory and frames.
#pragma once

namespace bench {

/// Opens a bare window the size of the game's, shows one empty picture and says "picture", then a few more and says
/// how much memory the process holds.
int ShowBareWindow();

/// Draws the game's vertices in `verticesFile` in `drawCalls` calls a frame straight through SDL, and says how long a
/// frame takes.
int DrawStraight(const char* verticesFile, int drawCalls);

}  // namespace bench
