#pragma once

namespace engine {

class Runtime;
class Window;

/// Steps and shows the runtime in real time, at its target frame rate, until the window is closed or the game asks to
/// quit. The game is paused while the window is minimised. The caller then runs `Runtime::Quit`.
void RunMainLoop(Runtime& runtime, Window& window);

}  // namespace engine
