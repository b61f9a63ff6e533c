/*
 * Runs the program from window to exit code. `Play` sets up the window, the types, the runtime and
 * the devices in that order, then requests the first scene and stays in the main loop until it
 * ends. A standard exception from any of these steps ends up in `main`, which prints it and
 * reports failure.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <random>

#include "app/Game.h"
#include "app/Types.h"
#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Device.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Runtime.h"

using namespace engine;
using namespace VEXO::Castellune;

namespace {

void Play()
{
    // Declared before the runtime and so destroyed after it, also when an exception unwinds this
    // function.
    Window window(Window::Kind::Desktop, Title);
    RegisterAllTypes();
    Runtime runtime({.contentFolders = {FindContentFolder(ProgramName)},
                     .dataFolder = FindDataFolder(ProgramName),
                     .seed = std::random_device()(),
                     .startTime = std::chrono::system_clock::now()});
    GetDevice().ConnectToSystem();
    GetAudio().OpenDevice();
    // The icon is itself content, so it is loaded once the types are registered and the runtime
    // has its content folders.
    window.SetIcon(*GetResources().Load<Sprite>("art/ui/Logo")->GetImage());
    // The first scene lays itself out for the window's real size.
    window.ReadEvents();

    StartGame();
    RunMainLoop(runtime, window);
    // Reached when the loop returns; an exception goes past it straight to the destructors.
    runtime.Quit();
}

}  // namespace

int main()
{
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot run. {}\n", Title, error.what());
        return EXIT_FAILURE;
    }
}
