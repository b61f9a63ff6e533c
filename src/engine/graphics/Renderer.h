#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/graphics/Sorting.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"

namespace engine {

class DrawList;

/// What the masks of a canvas do to a renderer that sits below them.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };
constexpr std::string_view EnumNames(MaskInteraction)
{
    return "None VisibleInside VisibleOutside";
}

/// Each renderer has its own. Every kind is tinted by the colour; meshes show the texture.
struct Material {
    static constexpr const char* TintColor = "_TintColor";

    static void Describe(TypeBuilder<Material>& type);

    Color color = Color::White();
    Asset<Sprite> mainTexture;
    /// A texture coordinate is multiplied by the scale, then moved by the offset. The texture repeats.
    Vec2 textureScale{1.0F};
    Vec2 textureOffset;
    MaskInteraction mask = MaskInteraction::VisibleInside;
    /// The shader property that `color` fills: "_TintColor" for the particle shaders, which a particle system's
    /// material starts with, and "_Color" for the others.
    std::string colorProperty = "_Color";
};

/// The base of every component that is drawn, which it is while it is active and enabled.
class Renderer : public Sortable {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// Around what it draws, in its object's space.
    virtual Rect LocalBounds() const = 0;
    Bounds WorldBounds() const;
    /// Whether it is enabled and reaches into the main camera's view.
    bool IsVisible() const;
    bool ReachesInto(Rect view) const;

    /// Called only when a picture is wanted and the bounds are in view, so it changes nothing that the game reads.
    virtual void Draw(DrawList& list) const = 0;

    /// A renderer that answers true, as a canvas does, draws the ordinary renderers on and below its object itself,
    /// with `DrawInPlace`. Another such renderer below it still has its own place in the order of the whole picture.
    virtual bool ArrangesDescendants() const { return false; }

    Material material;
    /// Raised in the culling phase, also when nothing is drawn. A renderer starts out invisible.
    Event<> becameVisible;
    Event<> becameInvisible;

protected:
    /// An override calls these.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Stage;

    /// The place in the stage's list, while enabled.
    std::size_t stageIndex = 0;
    bool onStage = false;
    bool reportedVisible = false;
};

/// Draws the ordinary renderers of one object. With a sorting group on it, draws all those below it too, sorted, and
/// answers true: the caller then skips its children.
bool DrawInPlace(const SceneObject& object, DrawList& list);

}  // namespace engine
