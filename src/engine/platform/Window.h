#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Image.h"

namespace engine {

/// Where the running game's picture is shown and its input comes from. It outlives any one runtime.
class Window {
public:
    enum class Kind {
        Desktop,
        /// Needs no display, and is only good for `Capture`.
        Offscreen
    };

    /// Throws `Error`, with a message for the player, when there is no display.
    Window(Kind kind, const std::string& title);
    ~Window();

    void SetIcon(const Image& image);

    /// Feeds what has happened to the input service, and keeps `Screen::Size` up to date. While the window is
    /// minimised, waits for something to happen.
    void ReadEvents();
    /// Closing the window, SIGTERM and SIGINT all ask for this.
    bool WantsToClose() const;
    bool IsMinimized() const;

    /// These draw what the main camera sees now, at `Screen::Size`.
    void Show();
    Bitmap Capture();
    /// These three are for measurements only. `Finish` waits until the driver has drawn what it was given, which it
    /// may otherwise do while the game goes on. While `KeepCalls` is on, `ShowAgain` shows the last picture again
    /// from the very calls that were made to SDL for it, with none of the work that found them.
    void Finish();
    void KeepCalls(bool keep);
    void ShowAgain();
    /// Of the last picture.
    int DrawCalls() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
