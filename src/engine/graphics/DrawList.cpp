/*
 * Turns shapes in local space into screen-space triangles, grouped into runs that use one image
 * each. The `Add` methods build corners and indices and end in `AddShape`, which places them in
 * the world, drops what cannot show and appends a run with its vertices. Shapes whose picture
 * repeats are first cut into tiles by `AddRepeating`. `Begin` has to precede them, because it sets
 * the view and screen size that the pixel mapping divides and multiplies by.
 */
#include "engine/graphics/DrawList.h"

#include <array>

#include "engine/base/Errors.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextLayout.h"

namespace engine {
namespace {

using Polygon = std::vector<Vertex>;

constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};
/// A picture that would repeat more often than this within one triangle in view is finer than the screen's pixels.
constexpr float MostRepeats = 20'000.0F;
/// How far the corner of a ribbon may stick out, in half widths.
constexpr float LongestMitre = 2.0F;

// Matrices are stored by column, so the first two columns are the images of the axes and the
// fourth is the translation. Depth is left out.
Vec2 TransformPoint(const Mat4& matrix, Vec2 point)
{
    const auto &right = matrix[0], &up = matrix[1], &origin = matrix[3];
    return {right.x * point.x + up.x * point.y + origin.x, right.y * point.x + up.y * point.y + origin.y};
}

// Needs at least one vertex, as the first one seeds both corners. The member pointer lets it
// measure positions and texture coordinates alike.
Rect Around(std::span<const Vertex> vertices, Vec2 Vertex::* member)
{
    Vec2 min = vertices.front().*member;
    Vec2 max = min;
    for (const Vertex& vertex : vertices) {
        const Vec2& point = vertex.*member;
        min.x = std::min(min.x, point.x);
        min.y = std::min(min.y, point.y);
        max.x = std::max(max.x, point.x);
        max.y = std::max(max.y, point.y);
    }
    return Rect::FromMinMax(min, max);
}

/// The part of a convex polygon in which one coordinate, times `side`, is at least `limit` times `side`.
Polygon Cut(const Polygon& polygon, Vec2 Vertex::* member, int axis, float limit, float side)
{
    // Positive on the side that is kept. A `side` of -1 flips the sign, which turns the lower
    // limit into an upper one.
    const auto depth = [&](const Vertex& vertex) { return ((vertex.*member)[axis] - limit) * side; };
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vertex& from = polygon[index];
        const Vertex& to = polygon[(index + 1) % polygon.size()];
        if (depth(from) >= 0.0F) {
            kept.push_back(from);
        }
        // Only a strict change of sign adds a point. A vertex exactly on the limit has depth 0 and
        // was already kept above, so it is not doubled.
        if (depth(from) * depth(to) < 0.0F) {
            // Always from the same end, so that the polygons on both sides of a cut get the very same point.
            const bool rises = (from.*member)[axis] < (to.*member)[axis];
            const Vertex& low = rises ? from : to;
            const Vertex& high = rises ? to : from;
            // With limit 1, low at 0 and high at 4, the depths are -1 and 3, and -1 / -4 gives
            // 0.25, which lands on 1. With the other `side` both signs flip and the factor stays
            // the same.
            const float factor = depth(low) / (depth(low) - depth(high));
            kept.push_back({Lerp(low.position, high.position, factor), Lerp(low.uv, high.uv, factor),
                            Lerp(low.color, high.color, factor)});
        }
    }
    return kept;
}

Polygon Slice(const Polygon& polygon, Vec2 Vertex::* member, int axis, float min, float max)
{
    return Cut(Cut(polygon, member, axis, min, 1.0F), member, axis, max, -1.0F);
}

/// World units for each pixel of the picture, along whichever of its axes is stretched more.
float Stretch(const Vertex& a, const Vertex& b, const Vertex& c, Vec2 picturePixels)
{
    const Vec2 firstPixels = (b.uv - a.uv) * picturePixels;
    const Vec2 secondPixels = (c.uv - a.uv) * picturePixels;
    const float area = std::abs(firstPixels.x * secondPixels.y - firstPixels.y * secondPixels.x);
    // Without an area in the picture there is nothing to measure; `AddShape` takes the zero as a
    // scale of 1.
    if (area == 0.0F) {
        return 0.0F;
    }
    const Vec2 first = b.position - a.position;
    const Vec2 second = c.position - a.position;
    // The two lengths, over the area, are the world steps for one pixel along x and along y. A
    // picture of 100 by 50 pixels on a quad of 2 by 2 units gives 0.02 and 0.04, so the result is
    // 0.04.
    return std::max(glm::length(first * secondPixels.y - second * firstPixels.y),
                    glm::length(second * firstPixels.x - first * secondPixels.x)) /
           area;
}

// Counterclockwise from the lower left, the order that `QuadIndices` relies on: its two triangles
// share the diagonal from `min` to `max`.
std::array<Vertex, 4> Corners(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color)
{
    return {Vertex{min, uvMin, color}, Vertex{{max.x, min.y}, {uvMax.x, uvMin.y}, color}, Vertex{max, uvMax, color},
            Vertex{{min.x, max.y}, {uvMin.x, uvMax.y}, color}};
}

}  // namespace

Rect TransformRect(const Mat4& matrix, Rect rect)
{
    auto corners = Corners(rect.Min(), rect.Max(), {}, {}, {});
    for (Vertex& corner : corners) {
        corner.position = TransformPoint(matrix, corner.position);
    }
    return Around(corners, &Vertex::position);
}

void DrawList::Begin(Rect view, Vec2i size, Color backgroundColor)
{
    screenSize = size;
    background = backgroundColor;
    alpha = 1.0F;
    // The first entry is the whole view and stays for the entire frame; `ToScreen` and the run's
    // scale read it, whatever has been pushed on top.
    clips.assign(1, view);
    runs.clear();
    vertices.clear();
}

void DrawList::AddSprite(const Sprite& sprite, const Mat4& toWorld, Color color)
{
    AddQuad(&sprite, sprite.LocalRect(), toWorld, color);
}

void DrawList::AddQuad(const Sprite* sprite, Rect rect, const Mat4& toWorld, Color color, Rect uv)
{
    AddPictureQuad(PictureOf(sprite), rect, toWorld, color, uv);
}

void DrawList::AddSliced(const Sprite& sprite, Rect rect, const Mat4& toWorld, Color color, float unitsPerPixel)
{
    if (!sprite.HasBorder()) {
        AddQuad(&sprite, rect, toWorld, color);
        return;
    }
    const Vec2 near(sprite.border.left, sprite.border.bottom);
    const Vec2 far(sprite.border.right, sprite.border.top);
    for (const int axis : {0, 1}) {
        if (const float borders = near[axis] + far[axis]; borders > 0.0F) {
            // Each axis can only lower the value, so the borders fit both ways and keep their
            // proportions. Borders of 8 + 8 pixels in a width of 10 units lower 1 to 0.625, and
            // the middle column shrinks to nothing.
            unitsPerPixel = std::clamp(rect.Size()[axis] / borders, 0.0F, std::abs(unitsPerPixel));
        }
    }
    const std::array positions{rect.Min(), rect.Min() + near * unitsPerPixel, rect.Max() - far * unitsPerPixel,
                               rect.Max()};
    // A border of 8 pixels in a picture 64 pixels wide puts the inner lines at 0.125 and 0.875.
    const std::array uvs{Vec2(0.0F), near / sprite.PixelSize(), 1.0F - far / sprite.PixelSize(), Vec2(1.0F)};

    constexpr int Lines = 4;
    std::vector<Vertex> grid;
    std::vector<int> indices;
    for (int row = 0; row < Lines; ++row) {
        for (int column = 0; column < Lines; ++column) {
            const int here = static_cast<int>(grid.size());
            grid.push_back({{positions[column].x, positions[row].y}, {uvs[column].x, uvs[row].y}, color});
            if (row > 0 && column > 0) {
                // Each vertex past the first row and column closes the cell to its lower left.
                // Vertex 5 gives the triangles 0, 1, 5 and 0, 5, 4.
                indices.insert(indices.end(), {here - Lines - 1, here - Lines, here, here - Lines - 1, here, here - 1});
            }
        }
    }
    // The borders hold the detail, however far the middle is stretched.
    const float enlargement = std::max(glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1])));
    // The stretch is passed in because measuring the first triangle would look at a corner cell,
    // which has no area when one of its borders is zero.
    AddShape(PictureOf(&sprite), grid, indices, toWorld, unitsPerPixel * enlargement);
}

void DrawList::AddTriangles(const Sprite* sprite, std::span<const Vertex> corners, std::span<const int> indices,
                            const Mat4& toWorld)
{
    // Checked here because `AddShape` uses the indices to address its vertices without a check of
    // its own.
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= std::ssize(corners); })) {
        throw ArgumentOutOfRangeError("A triangle names a vertex that its mesh does not have");
    }
    // Leftover indices that do not fill a triangle are dropped: of 8, the first 6 are used.
    AddShape(PictureOf(sprite), corners, indices.first(indices.size() - indices.size() % 3), toWorld);
}

void DrawList::AddLine(std::span<const Vec2> points, float width, const Mat4& toWorld, Color color, bool closed)
{
    const int count = static_cast<int>(points.size());
    const auto at = [&](int index) {
        // Adding `count` keeps the remainder from being negative for index -1. On an open line the
        // index stops at the ends, so the step beyond an end has zero length.
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    std::vector<Vertex> edges;
    std::vector<int> indices;
    for (int index = 0; index < count; ++index) {
        const Vec2 before = Normalized(at(index) - at(index - 1));
        const Vec2 after = Normalized(at(index + 1) - at(index));
        const Vec2 along = Normalized(before + after);
        // This is the cosine of half the turn, and dividing by it keeps the ribbon's width through
        // the corner. A right angle gives 0.707 and an offset of 1.41 half widths; sharper turns
        // stop at `LongestMitre`.
        const float straightness = std::max({glm::dot(along, before), glm::dot(along, after), 1.0F / LongestMitre});
        const Vec2 side = Vec2(-along.y, along.x) * (width * 0.5F / straightness);
        edges.push_back({at(index) - side, {}, color});
        edges.push_back({at(index) + side, {}, color});
        // An open line has one segment fewer than it has points; a closed one joins the last point
        // to the first through the remainder below.
        if (closed || index + 1 < count) {
            const int here = 2 * index;
            const int next = 2 * ((index + 1) % count);
            indices.insert(indices.end(), {here, next, next + 1, here, next + 1, here + 1});
        }
    }
    AddShape({}, edges, indices, toWorld);
}

void DrawList::AddText(const TextLayout& text, const Mat4& toWorld, Color color, float outline)
{
    for (const PlacedCharacter& character : text.characters) {
        if (character.character <= U' ') {
            continue;
        }
        if (const Glyph& glyph = text.font->GetGlyph(character.character, outline); glyph.image) {
            // The glyph's box is in fractions of the font size, relative to the pen: 0.5 at size
            // 20 is 10 units.
            const Rect rect = Rect::FromMinMax(character.pen + glyph.box.Min() * text.fontSize,
                                               character.pen + glyph.box.Max() * text.fontSize);
            AddPictureQuad({glyph.image.get()}, rect, toWorld, color, WholePicture);
        }
    }
}

void DrawList::PushClip(Rect worldRect)
{
    const Vec2 min = glm::max(worldRect.Min(), View().Min());
    // The inner maximum keeps the size from going negative. In a view from 0 to 10, pushing 8 to
    // 15 leaves 8 to 10, while 12 to 15 leaves an empty rectangle at 12.
    clips.push_back(Rect::FromMinMax(min, glm::max(min, glm::min(worldRect.Max(), View().Max()))));
}

void DrawList::PopClip()
{
    // The whole view is never popped, so `View` and `ToScreen` have an entry to read even after a
    // surplus call.
    if (clips.size() > 1) {
        clips.pop_back();
    }
}

DrawList::Picture DrawList::PictureOf(const Sprite* sprite)
{
    return sprite != nullptr ? Picture{sprite->GetImage(), sprite->Region()} : Picture{};
}

void DrawList::AddPictureQuad(const Picture& picture, Rect rect, const Mat4& toWorld, Color color, Rect uv)
{
    AddShape(picture, Corners(rect.Min(), rect.Max(), uv.Min(), uv.Max(), color), QuadIndices, toWorld);
}

void DrawList::AddShape(const Picture& picture, std::span<const Vertex> corners, std::span<const int> indices,
                        const Mat4& toWorld, std::optional<float> stretch)
{
    // A member rather than a local, so that its memory is reused from shape to shape.
    placed.assign(corners.begin(), corners.end());
    bool shows = false;
    for (Vertex& vertex : placed) {
        vertex.position = TransformPoint(toWorld, vertex.position);
        vertex.color.a *= alpha;
        shows = shows || vertex.color.a > 0.0F;
    }
    // With no corners `shows` is still false, so `Around` below never gets an empty list.
    if (!shows || indices.empty()) {
        return;
    }
    const Rect area = Around(placed, &Vertex::position);
    if (area.width <= 0.0F || area.height <= 0.0F || !area.Overlaps(View())) {
        return;
    }

    Run run{.image = picture.image, .firstVertex = vertices.size()};
    // Without a pushed clip the run carries none, since the view already fills the screen.
    if (clips.size() > 1) {
        run.clip = ToScreen(View());
    }
    bool repeats = false;
    if (picture.image != nullptr) {
        if (!stretch) {
            stretch = Stretch(placed[indices[0]], placed[indices[1]], placed[indices[2]],
                              picture.image->size * picture.region.Size());
        }
        // World units per picture pixel times screen pixels per world unit: 0.02 on a screen 1000
        // pixels high showing 10 units gives 2.
        run.scale = *stretch > 0.0F ? *stretch * static_cast<float>(screenSize.y) / clips.front().height : 1.0F;
        const Rect uv = Around(placed, &Vertex::uv);
        repeats = uv.x < 0.0F || uv.y < 0.0F || uv.Max().x > 1.0F || uv.Max().y > 1.0F;
    }

    if (repeats) {
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            AddRepeating(picture, {placed[indices[first]], placed[indices[first + 1]], placed[indices[first + 2]]});
        }
    } else {
        // From here on `placed` holds pixels and image coordinates, so the measurements in world
        // units and picture coordinates have to come before.
        for (Vertex& vertex : placed) {
            vertex = OnScreen(picture, vertex);
        }
        for (const int index : indices) {
            vertices.push_back(placed[index]);
        }
    }
    // Counted afterwards, because cutting yields a number of vertices that the indices do not
    // tell.
    run.vertexCount = vertices.size() - run.firstVertex;
    runs.push_back(run);
}

/// An atlas cannot wrap around, so the part in view is cut at every seam of the picture.
void DrawList::AddRepeating(const Picture& picture, std::vector<Vertex> triangle)
{
    // The margin keeps the cut edges, which neighbours do not share exactly, off the screen.
    const Vec2 margin = View().Size() * 0.01F;
    for (const int axis : {0, 1}) {
        triangle =
            Slice(triangle, &Vertex::position, axis, (View().Min() - margin)[axis], (View().Max() + margin)[axis]);
    }
    if (triangle.size() < 3) {
        return;
    }
    const Rect uv = Around(triangle, &Vertex::uv);
    // Limits the tiles visited by the loops below. The negated comparison also drops a triangle
    // whose extent is not a number.
    if (!((uv.width + 1.0F) * (uv.height + 1.0F) < MostRepeats)) {
        return;
    }
    const Vec2 first = glm::floor(uv.Min());
    // Coordinates from -0.5 to 1.5 start at -1 and take 3 tiles. The least count of 1 covers a
    // triangle whose coordinate is the same whole number throughout.
    const Vec2i counts = glm::max(glm::ceil(uv.Max()) - first, 1.0F);
    for (int row = 0; row < counts.y; ++row) {
        const float v = first.y + static_cast<float>(row);
        const Polygon band = Slice(triangle, &Vertex::uv, 1, v, v + 1.0F);
        for (int column = 0; column < counts.x; ++column) {
            const float u = first.x + static_cast<float>(column);
            Polygon piece = Slice(band, &Vertex::uv, 0, u, u + 1.0F);
            for (Vertex& vertex : piece) {
                // Moves the piece into the first tile. Rounding in the cuts could leave it
                // slightly outside, where it would pick up whatever borders the picture in its
                // image.
                vertex.uv = glm::clamp(vertex.uv - Vec2(u, v), 0.0F, 1.0F);
                vertex = OnScreen(picture, vertex);
            }
            // Cutting keeps a polygon convex, so a fan from its first corner fills it: 5 corners
            // give 3 triangles, and fewer than 3 corners give none.
            for (std::size_t corner = 2; corner < piece.size(); ++corner) {
                vertices.insert(vertices.end(), {piece[0], piece[corner - 1], piece[corner]});
            }
        }
    }
}

Vertex DrawList::OnScreen(const Picture& picture, const Vertex& vertex) const
{
    const Rect& region = picture.region;
    // Maps picture coordinates into the picture's part of the image: 0.5 in a region that starts
    // at 0.25 and is 0.5 wide becomes 0.5.
    return {ToScreen(vertex.position),
            {region.x + vertex.uv.x * region.width, region.y + vertex.uv.y * region.height},
            vertex.color};
}

Vec2 DrawList::ToScreen(Vec2 worldPoint) const
{
    // The whole view, not the current clip: clipping hides parts but must not rescale. In a view
    // 20 wide from -10, world x 0 falls on pixel 400 of 800.
    const Rect& view = clips.front();
    return {(worldPoint.x - view.x) / view.width * static_cast<float>(screenSize.x),
            (worldPoint.y - view.y) / view.height * static_cast<float>(screenSize.y)};
}

Rect DrawList::ToScreen(Rect worldRect) const
{
    return Rect::FromMinMax(ToScreen(worldRect.Min()), ToScreen(worldRect.Max()));
}

}  // namespace engine
