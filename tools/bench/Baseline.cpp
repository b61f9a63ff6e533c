#include "bench/Baseline.h"

#include <SDL.h>
#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <vector>

#include "bench/Measures.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"

namespace bench {
namespace {

constexpr int SettlingFrames = 30;
/// That of a page of the game's atlas.
constexpr int TextureSide = 4096;

struct BareWindow {
    BareWindow()
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        const engine::Vec2i size = engine::Screen::DefaultSize;
        window.reset(SDL_CreateWindow("Bare", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN));
        renderer.reset(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr);
        if (!renderer) {
            throw std::runtime_error(SDL_GetError());
        }
    }
    BareWindow(const BareWindow&) = delete;
    ~BareWindow()
    {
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
        SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
};

/// As the game's painter hands them to SDL, with the texture coordinates of one whole page of its atlas.
std::vector<SDL_Vertex> ReadVertices(const char* file)
{
    std::ifstream input(file, std::ios::binary);
    std::vector<SDL_Vertex> vertices;
    const float height = static_cast<float>(engine::Screen::DefaultSize.y);
    const auto byte = [](float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0F, 1.0F) * 255.0F); };
    for (engine::Vertex vertex; input.read(reinterpret_cast<char*>(&vertex), sizeof vertex);) {
        vertices.push_back({{vertex.position.x, height - vertex.position.y},
                            {byte(vertex.color.r), byte(vertex.color.g), byte(vertex.color.b), byte(vertex.color.a)},
                            {vertex.uv.x, 1.0F - vertex.uv.y}});
    }
    return vertices;
}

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

int DrawStraight(const char* verticesFile, int drawCalls)
{
    const BareWindow bare;
    SDL_Renderer* renderer = bare.renderer.get();
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, TextureSide, TextureSide),
        SDL_DestroyTexture);
    std::vector<std::uint32_t> pixels(TextureSide * TextureSide, 0xFF80C0E0U);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), TextureSide * 4);
    // As the game's own textures are drawn.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

    const std::vector<SDL_Vertex> vertices = ReadVertices(verticesFile);
    const int vertexCount = static_cast<int>(vertices.size());
    // Whole triangles in each call.
    const int perCall = std::max(3, vertexCount / std::max(drawCalls, 1) / 3 * 3);
    Durations frames;
    for (int frame = 0; frame < SettlingFrames + MeasuredFrames; ++frame) {
        const Stopwatch watch;
        SDL_RenderClear(renderer);
        for (int first = 0; first < vertexCount; first += perCall) {
            const int count = std::min(perCall, vertexCount - first) / 3 * 3;
            SDL_RenderGeometry(renderer, texture.get(), vertices.data() + first, count, nullptr, 0);
        }
        bare.Present();
        if (frame >= SettlingFrames) {
            frames.push_back(watch.Milliseconds());
        }
    }
    fmt::print("frame {:.3f}\n", Median(frames));
    return 0;
}

}  // namespace bench
