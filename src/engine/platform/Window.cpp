/*
 * Opens an SDL window with its renderer and painter, feeds SDL's events to the engine, and shows
 * or captures what the stage draws. `ReadEvents` sets the screen size from the renderer's output
 * and then hands each event to `Parts::Handle`. `Show` and `Capture` both go through
 * `Parts::Paint`, which has the stage fill the draw list and the painter send it to the current
 * render target. All SDL state lives in `Parts`, whose members are declared in the order in which
 * they depend on each other.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/Errors.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/InputEvents.h"
#include "engine/platform/Painter.h"
#include "engine/platform/Surface.h"
#include "engine/runtime/Runtime.h"

// Defined only under the leak sanitizer.
extern "C" [[gnu::weak]] void __lsan_disable();
extern "C" [[gnu::weak]] void __lsan_enable();

namespace engine {
namespace {

constexpr Vec2i SmallestSize{640, 360};
constexpr Vec2i IconSize{128, 128};
constexpr int MinimizedWaitMilliseconds = 250;

[[noreturn]] void ThrowNoDisplay(std::string_view reason)
{
    throw Error(fmt::format("No display could be opened ({}).", reason));
}

/// The system's graphics drivers never free some of what they allocate as they start, and are unloaded before the leak
/// sanitizer could recognise them by name.
struct DriverLeaksIgnored {
    DriverLeaksIgnored()
    {
        // A weak function that nothing defines has a null address, so outside the leak sanitizer
        // both calls are skipped.
        if (__lsan_disable != nullptr) {
            __lsan_disable();
        }
    }
    DriverLeaksIgnored(const DriverLeaksIgnored&) = delete;
    ~DriverLeaksIgnored()
    {
        if (__lsan_enable != nullptr) {
            __lsan_enable();
        }
    }
};

/// SDL's video system, for as long as this exists.
struct Video {
    explicit Video(Window::Kind kind)
    {
        const bool isOffscreen = kind == Window::Kind::Offscreen;
        if (isOffscreen) {
            // The override priority wins even over a driver named in the environment. The hint
            // stays set, so `IsBlindFallback` does not take this choice for a fallback.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        }
        // For a desktop window SDL turns SIGINT and SIGTERM into `SDL_QUIT`, which `Handle` notes
        // as a wish to close. Offscreen, SDL leaves the signals alone.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
        // With both hints off, SDL makes no mouse events out of touches and no touches out of the
        // mouse, so one press is not reported twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window into focus also arrives as an ordinary click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ThrowNoDisplay(SDL_GetError());
        }
    }
    Video(const Video&) = delete;
    // Does not run when the constructor throws, so a failed start is not followed by a quit.
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// Whether SDL, finding no display, fell back by itself on a driver that shows nothing.
    static bool IsBlindFallback()
    {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // `SDL_GetHint` sees the environment variable too, so a driver that the user asked for by
        // name is accepted, even a blind one.
        return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
               (driver == "offscreen" || driver == "dummy" || driver == "evdev");
    }
};

}  // namespace

// Members are destroyed in reverse order: the painter before the renderer it refers to, then the
// window, and the video system last.
struct Window::Parts {
    explicit Parts(Kind kind) : video(kind) {}

    void Paint(bool hurried)
    {
        GetService<Stage>().Draw(list);
        drawCalls = painter->Paint(list, hurried);
    }

    void Handle(const SDL_Event& event)
    {
        switch (event.type) {
            case SDL_QUIT:
                wantsToClose = true;
                break;
            case SDL_APP_LOWMEMORY:
                GetDevice().onLowMemory.Raise();
                break;
            case SDL_RENDER_DEVICE_RESET:
                // A device reset loses the textures, so a new painter with a new atlas takes the
                // old one's place.
                painter.emplace(*renderer);
                break;
            default:
                Vec2i windowSize;
                SDL_GetWindowSize(window.get(), &windowSize.x, &windowSize.y);
                // A window reported as 0 by 0 is passed on as 1 by 1.
                FeedEvent(event, glm::max(windowSize, 1));
        }
    }

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    std::optional<Painter> painter;
    DrawList list;
    int drawCalls = 0;
    bool wantsToClose = false;
};

Window::Window(Kind kind, const std::string& title)
{
    // Lives until the constructor ends, by return or by exception, and so covers the first draw
    // below as well.
    const DriverLeaksIgnored ignored;
    parts = std::make_unique<Parts>(kind);
    // SDL picks its driver while `Parts` is being built, so the check can only come afterwards.
    if (Video::IsBlindFallback()) {
        ThrowNoDisplay("neither X11 nor Wayland is running");
    }
    const Uint32 flags = kind == Kind::Desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    parts->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         Screen::DefaultSize.x, Screen::DefaultSize.y, flags));
    if (!parts->window) {
        ThrowNoDisplay(SDL_GetError());
    }
    SDL_SetWindowMinimumSize(parts->window.get(), SmallestSize.x, SmallestSize.y);
    // With vsync, presenting waits for the display; the hidden window has no need to wait. The -1
    // lets SDL choose the first render driver that fits the flags.
    parts->renderer.reset(
        SDL_CreateRenderer(parts->window.get(), -1, kind == Kind::Desktop ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!parts->renderer) {
        ThrowNoDisplay(SDL_GetError());
    }
    // A driver finishes starting only when it first draws.
    SDL_RenderFillRect(parts->renderer.get(), nullptr);
    // SDL queues its drawing, and the flush hands the queue to the driver now.
    SDL_RenderFlush(parts->renderer.get());
    parts->painter.emplace(*parts->renderer);
}

// Stands here because `unique_ptr` needs the complete `Parts` to destroy it.
Window::~Window() = default;

void Window::SetIcon(const Image& image)
{
    const Bitmap icon = image.Rasterize(IconSize);
    // SDL keeps its own copy of the icon, so the bitmap and the surface that borrows its pixels
    // may both end here.
    SDL_SetWindowIcon(parts->window.get(), ToSurface(icon).get());
}

void Window::ReadEvents()
{
    if (const bool wantsText = GetInput().wantsText; wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (IsMinimized()) {
        // Given no event to fill, SDL leaves the one that ended the wait in the queue, where the
        // loop below finds it. The time limit keeps the caller running about four times a second.
        SDL_WaitEventTimeout(nullptr, MinimizedWaitMilliseconds);
    }
    // Pumping first lets SDL take in a resize, so the new size is set before any event is handled.
    SDL_PumpEvents();
    Vec2i pixels;
    SDL_GetRendererOutputSize(parts->renderer.get(), &pixels.x, &pixels.y);
    Screen::SetSize(pixels);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        parts->Handle(event);
    }
}

bool Window::WantsToClose() const
{
    return parts->wantsToClose;
}

bool Window::IsMinimized() const
{
    return (SDL_GetWindowFlags(parts->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Show()
{
    parts->Paint(true);
    SDL_RenderPresent(parts->renderer.get());
}

Bitmap Window::Capture()
{
    SDL_Renderer* renderer = parts->renderer.get();
    Bitmap bitmap(Screen::Size());
    const Texture target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, bitmap.size.x, bitmap.size.y));
    // The painter draws to whatever target is set, so the texture must be in place before `Paint`,
    // and still be there when the pixels are read.
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) {
        throw Error(fmt::format("No picture can be taken: {}", SDL_GetError()));
    }
    parts->Paint(false);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.size.x * int{sizeof(Pixel)});
    // Later pictures go to the window again.
    SDL_SetRenderTarget(renderer, nullptr);
    return bitmap;
}

void Window::Finish()
{
    // Reading a pixel back makes the driver finish every picture that it was given.
    Pixel pixel;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(parts->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, int{sizeof(Pixel)});
}

void Window::KeepCalls(bool keep)
{
    // Takes effect with the next picture: turn it on, call `Show`, then `ShowAgain`. With no kept
    // calls, `ShowAgain` shows only the background colour.
    parts->painter->keepsCalls = keep;
}

void Window::ShowAgain()
{
    parts->painter->Repeat();
    SDL_RenderPresent(parts->renderer.get());
}

int Window::DrawCalls() const
{
    return parts->drawCalls;
}

}  // namespace engine
