#pragma once

namespace engine {

class Runtime;
class Window;

/// Steps and shows the runtime in real time, at its target frame rate, until the window is closed or the game asks to
/// quit. The game is paused while the window is minimised. The caller then runs `Runtime::Quit`.
void RunMainLoop(Runtime& runtime, Window& window);

/// Which frames show their picture. The frame that builds a scene, such as a chunk behind the transition's screen,
/// leaves its picture to the next one: rasterising the new scene's pictures as well would make it twice as long, and
/// the screen shows the same until then. The first picture is never left, nor two in a row.
class PictureTiming {
public:
    /// Asked after each step, with `Scenes::BuiltCount`.
    bool Shows(int scenesBuilt)
    {
        showedLast = scenesBuilt == scenesBuiltBefore || !showedLast;
        scenesBuiltBefore = scenesBuilt;
        return showedLast;
    }

private:
    bool showedLast = false;
    int scenesBuiltBefore = 0;
};

}  // namespace engine
