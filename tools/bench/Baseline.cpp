/*
 * Measures a program that does nothing but show black pictures through SDL. The window and
 * renderer live as long as one object, and the results go to standard output as lines of a word
 * and, for memory, a number.
 */
#include "bench/Baseline.h"

#include <SDL.h>
#include <fmt/format.h>

#include <memory>

#include "bench/Measures.h"
#include "engine/graphics/Screen.h"

namespace bench {
namespace {

constexpr int SettlingFrames = 30;

struct BareWindow {
    BareWindow()
    {
        // Must come before the video subsystem starts, which picks its driver then. The override
        // priority also beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        const engine::Vec2i size = engine::Screen::DefaultSize;
        window.reset(SDL_CreateWindow("Bare", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN));
        // Without a window there is no renderer either, so the one check below covers both
        // failures.
        renderer.reset(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr);
        if (!renderer) {
            throw std::runtime_error(SDL_GetError());
        }
    }
    BareWindow(const BareWindow&) = delete;
    ~BareWindow()
    {
        // The renderer goes before its window, and both before the subsystem they came from.
        renderer.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void ShowEmpty() const
    {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
        Present();
    }

    /// Waits for the picture, as the game's measurements do.
    void Present() const
    {
        SDL_RenderPresent(renderer.get());
        std::uint32_t pixel = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        // Reading a pixel back makes SDL finish the drawing first.
        SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
};

}  // namespace

int ShowBareWindow()
{
    const BareWindow bare;
    bare.ShowEmpty();
    fmt::print("picture\n");
    std::fflush(stdout);
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        bare.ShowEmpty();
    }
    fmt::print("memory {}\n", ResidentKibibytes());
    return 0;
}

}  // namespace bench
