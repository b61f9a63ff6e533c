#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
constexpr std::string_view EnumNames(SpriteDrawMode)
{
    return "Simple Sliced Tiled";
}

/// Shows a sprite with its pivot on the object. A tiled one scrolls with its material's texture offset.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

    Asset<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In local units, for the sliced and tiled modes.
    Vec2 size{1.0F};

private:
    Rect UnflippedRect() const;
    Mat4 Flip() const;
};

/// A limb's mesh is its picture's quad; the limb's transform is its bone.
using SpriteMesh = Sprite;

/// A replaceable part of a jointed figure. It is tinted through its material.
class SpriteMeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteMeshRenderer>& type);

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

    Asset<SpriteMesh> spriteMesh;
};

}  // namespace engine
