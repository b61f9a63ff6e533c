// Axis-aligned rectangles and boxes.
#pragma once

#include "engine/math/Math.h"

namespace engine {

// A rectangle stored as its lower corner and size. Nothing enforces a positive size; one with a
// negative width or height contains no point.
struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5F; }

    /// The lower edges belong to the rectangle, the upper ones do not.
    bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const
    {
        // The comparisons are strict, so rectangles that merely share an edge do not overlap, such
        // as x from 0 to 2 and x from 2 to 4.
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }
    bool operator==(const Rect&) const = default;
};

// A box stored as centre and full size; the corners are computed on each call.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5F, max - min}; }

    Vec3 Extents() const { return size * 0.5F; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }

    /// The boundary belongs to the box.
    bool Contains(Vec3 point) const { return Intersects({point, {}}); }
    bool Intersects(const Bounds& other) const
    {
        // Touching faces count as an intersection, unlike in `Rect::Overlaps`.
        return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
    }
    // A point inside the box comes back unchanged.
    Vec3 ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, Min()), Max()); }

    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, {}}); }
    // Even a box of size zero contributes its centre, so start from the first point to be covered.
    void Encapsulate(const Bounds& other)
    {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    bool operator==(const Bounds&) const = default;
};

/// A box of cells. `Max()` is the first cell outside it.
struct BoundsInt {
    Vec3i position;
    Vec3i size;

    // The size may be negative: position 5 with size -2 covers cells 3 and 4, with `Min` 3 and
    // `Max` 5.
    Vec3i Min() const { return glm::min(position, position + size); }
    Vec3i Max() const { return glm::max(position, position + size); }
    bool Contains(Vec3i cell) const
    {
        return glm::all(glm::lessThanEqual(Min(), cell)) && glm::all(glm::lessThan(cell, Max()));
    }
    // Compares the fields, so two boxes over the same cells differ if one has a negative size.
    bool operator==(const BoundsInt&) const = default;
};

}  // namespace engine
