// The game's side of the report, run in a process of its own over a window that shows nothing.
#pragma once

namespace bench {

/// Starts the game as the program does and says "picture" once it has shown its first one.
int ShowFirstPicture();

/// Plays in every chunk, and says how each chunk loads and how long its frames take, which was the busiest, and how
/// much memory the process holds in it before and after 50 changes of chunk; and last, how long an autosave takes.
int MeasureChunks();

}  // namespace bench
