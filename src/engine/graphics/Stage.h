#pragma once

#include <vector>

#include "engine/graphics/Sorting.h"

namespace engine {

class Camera;
class CullingGroup;
class DrawList;
class Renderer;

/// Knows the enabled cameras and renderers: it reports what comes into view and puts each picture together.
/// Reached through `GetService<Stage>()`.
class Stage final : public Object {
public:
    Stage();

    /// Fills the list with what the main camera sees, then the overlay.
    void Draw(DrawList& list);

private:
    friend class Camera;
    friend class CullingGroup;
    friend class Renderer;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Cull();

    std::vector<Handle<Camera>> cameras;
    std::vector<Handle<Renderer>> renderers;
    std::vector<Handle<CullingGroup>> cullingGroups;
};

}  // namespace engine
