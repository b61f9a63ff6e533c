// Only for the sources that wrap SDL.
#pragma once

#include <SDL_render.h>

#include "engine/graphics/DrawList.h"
#include "engine/platform/Atlas.h"

namespace engine {

/// Hands draw lists to an SDL renderer, in as few calls as their textures and clip rectangles allow.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer) : renderer(renderer), atlas(renderer) {}

    /// Gives the number of draw calls. When `hurried`, a picture may be blurred for a frame or two.
    int Paint(const DrawList& list, bool hurried);

    /// While on, each picture's calls to SDL are kept, so that `Repeat` can make them again.
    bool keepsCalls = false;
    /// Hands SDL the calls of the last picture once more, with none of the work that found them.
    void Repeat() const;

private:
    void Append(const DrawList& list, const DrawList::Run& run, Rect area);
    void Flush(int screenHeight);

    struct Call {
        SDL_Texture* texture;
        std::optional<SDL_Rect> clip;
        std::vector<SDL_Vertex> vertices;
    };

    SDL_Renderer& renderer;
    Atlas atlas;
    SDL_Color background{};
    std::vector<Call> calls;
    std::vector<SDL_Vertex> batch;
    SDL_Texture* texture = nullptr;
    std::optional<Rect> clip;
    int drawCalls = 0;
};

}  // namespace engine
