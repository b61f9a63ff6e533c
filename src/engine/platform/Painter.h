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

private:
    void Append(const DrawList& list, const DrawList::Run& run, Rect area);
    void Flush(int screenHeight);

    SDL_Renderer& renderer;
    Atlas atlas;
    std::vector<SDL_Vertex> batch;
    SDL_Texture* texture = nullptr;
    std::optional<Rect> clip;
    int drawCalls = 0;
};

}  // namespace engine
