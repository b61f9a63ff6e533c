// One frame's picture as textured triangles, back to front. Building it needs no window.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace engine {

class Image;
class Sprite;
struct TextLayout;

struct Vertex {
    Vec2 position;
    /// (0, 0) is the picture's lower left corner and (1, 1) its upper right one. Beyond them it repeats.
    Vec2 uv;
    Color color = Color::White();
};

/// Each `Add…` takes shapes in some local space and the matrix from there to the world. A null sprite is plain white.
/// What lies outside the view is dropped.
class DrawList {
public:
    static constexpr Rect WholePicture{0.0F, 0.0F, 1.0F, 1.0F};

    /// A run of triangles with one image. Its vertices are in screen pixels from the lower left, and their texture
    /// coordinates are fractions of the whole image.
    struct Run {
        const Image* image = nullptr;
        /// Screen pixels for each pixel of the image.
        float scale = 1.0F;
        std::optional<Rect> clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    /// Empties the list, for a picture of `view`, a rectangle of the world, on a screen of that many pixels.
    void Begin(Rect view, Vec2i screenSize, Color background);

    /// At its own size, with its pivot on the local origin.
    void AddSprite(const Sprite& sprite, const Mat4& toWorld, Color color);
    /// Stretched over `rect`.
    void AddQuad(const Sprite* sprite, Rect rect, const Mat4& toWorld, Color color, Rect uv = WholePicture);
    /// A nine-slice whose borders are `unitsPerPixel` local units for each of their pixels, or less when they must.
    void AddSliced(const Sprite& sprite, Rect rect, const Mat4& toWorld, Color color, float unitsPerPixel);
    /// Three indices for each triangle.
    void AddTriangles(const Sprite* sprite, std::span<const Vertex> corners, std::span<const int> indices,
                      const Mat4& toWorld);
    /// A ribbon through the points, of one width in local units.
    void AddLine(std::span<const Vec2> points, float width, const Mat4& toWorld, Color color, bool closed = false);
    /// For an outline, add the text first in the outline's colour, with its thickness as a fraction of the font size.
    void AddText(const TextLayout& text, const Mat4& toWorld, Color color, float outline = 0.0F);

    /// Until the matching `PopClip`, nothing shows outside this rectangle of the world or those pushed before it.
    void PushClip(Rect worldRect);
    void PopClip();
    /// Multiplies the alpha of what is added from now on; 1 after `Begin`.
    float alpha = 1.0F;

    /// The part of the world that shows, within the clip rectangles.
    Rect View() const { return clips.back(); }
    Vec2i ScreenSize() const { return screenSize; }
    Color Background() const { return background; }
    const std::vector<Run>& Runs() const { return runs; }
    /// Three for each triangle.
    const std::vector<Vertex>& Vertices() const { return vertices; }

private:
    struct Picture {
        const Image* image = nullptr;
        Rect region = WholePicture;
    };

    static Picture PictureOf(const Sprite* sprite);
    void AddPictureQuad(const Picture& picture, Rect rect, const Mat4& toWorld, Color color, Rect uv);
    /// `stretch` is in world units for each pixel of the picture; without it, it is measured on the first triangle.
    void AddShape(const Picture& picture, std::span<const Vertex> corners, std::span<const int> indices,
                  const Mat4& toWorld, std::optional<float> stretch = std::nullopt);
    void AddRepeating(const Picture& picture, std::vector<Vertex> triangle);
    Vertex OnScreen(const Picture& picture, const Vertex& vertex) const;
    Vec2 ToScreen(Vec2 worldPoint) const;
    Rect ToScreen(Rect worldRect) const;

    Vec2i screenSize;
    Color background;
    /// The whole view, then each clip rectangle.
    std::vector<Rect> clips{Rect{}};
    std::vector<Run> runs;
    std::vector<Vertex> vertices;
    std::vector<Vertex> placed;
};

/// The smallest axis-aligned rectangle around a transformed one.
Rect TransformRect(const Mat4& matrix, Rect rect);

}  // namespace engine
