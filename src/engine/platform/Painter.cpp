/*
 * Turns a draw list into SDL geometry calls. `Paint` walks the runs in order, asks the atlas where
 * each run's picture lies, and lets `Append` gather converted vertices into one batch. `Flush`
 * sends that batch to SDL under the current `texture` and `clip`, so these may change only once
 * the vertices gathered under them have gone out. The draw list counts y upwards and SDL
 * downwards, hence the flips against the screen height.
 */
#include "engine/platform/Painter.h"

namespace engine {
namespace {

// Channels are clamped before scaling, and the added half rounds to nearest: 0.5 gives 127.5 +
// 0.5, so 128. A NaN fails the first comparison and becomes 0.
SDL_Color ToBytes(Color color)
{
    const auto toByte = [](float channel) {
        constexpr float Full = 255.0F;
        return static_cast<Uint8>(channel > 0.0F ? (channel < 1.0F ? channel * Full + 0.5F : Full) : 0.0F);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

}  // namespace

int Painter::Paint(const DrawList& list, bool hurried)
{
    const int screenHeight = list.ScreenSize().y;
    background = ToBytes(list.Background());
    calls.clear();
    SDL_SetRenderDrawColor(&renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
    atlas.BeginFrame(hurried);
    atlas.Prepare(list.Runs());
    drawCalls = 0;

    for (const DrawList::Run& run : list.Runs()) {
        auto slot = atlas.Find(run.image, run.scale);
        if (!slot) {
            // The waiting vertices hold coordinates into the atlas as it stands, so they must be
            // drawn before it is cleared. `value()` throws if the cleared atlas still has no slot
            // for the run.
            Flush(screenHeight);
            atlas.Clear();
            slot = atlas.Find(run.image, run.scale).value();
        }
        // Both fields keep their values from the last picture, which is harmless because the batch
        // starts out empty.
        if (slot->texture != texture || run.clip != clip) {
            Flush(screenHeight);
            texture = slot->texture;
            clip = run.clip;
        }
        Append(list, run, slot->area);
    }
    Flush(screenHeight);
    return drawCalls;
}

void Painter::Append(const DrawList& list, const DrawList::Run& run, Rect area)
{
    const auto screenHeight = static_cast<float>(list.ScreenSize().y);
    for (const Vertex& vertex : std::span(list.Vertices()).subspan(run.firstVertex, run.vertexCount)) {
        // v is flipped too: 1 lands on the top edge of the atlas area, and 0 on its bottom edge.
        batch.push_back({{vertex.position.x, screenHeight - vertex.position.y},
                         ToBytes(vertex.color),
                         {area.x + vertex.uv.x * area.width, area.y + (1.0F - vertex.uv.y) * area.height}});
    }
}

void Painter::Flush(int screenHeight)
{
    if (batch.empty()) {
        return;
    }
    const Vec2i min = clip ? glm::round(clip->Min()) : Vec2();
    const Vec2i max = clip ? glm::round(clip->Max()) : Vec2();
    // On a screen 720 high, a clip from y 100 to y 300 starts at 720 - 300 = 420 and is 200 high.
    const SDL_Rect pixels{min.x, screenHeight - max.y, max.x - min.x, max.y - min.y};
    // SDL takes an empty clip rectangle for none.
    if (!clip || SDL_RectEmpty(&pixels) == SDL_FALSE) {
        SDL_RenderSetClipRect(&renderer, clip ? &pixels : nullptr);
        SDL_RenderGeometry(&renderer, texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
        ++drawCalls;
        if (keepsCalls) {
            calls.push_back({texture, clip ? std::optional(pixels) : std::nullopt, batch});
        }
    }
    // A batch whose clip is empty is dropped here undrawn, so that its vertices cannot join the
    // next one.
    batch.clear();
}

void Painter::Repeat() const
{
    SDL_SetRenderDrawColor(&renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
    for (const Call& call : calls) {
        SDL_RenderSetClipRect(&renderer, call.clip ? &*call.clip : nullptr);
        SDL_RenderGeometry(&renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                           nullptr, 0);
    }
}

}  // namespace engine
