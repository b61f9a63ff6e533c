/*
 * Finds descendants by exact name and changes single coordinates of a transform. Both searches
 * recurse through the children, return the first match and never test the parent they were given.
 * The single-axis setters read a whole position, replace one axis through With and write the whole
 * position back.
 */
#include "core/objects/TransformExtension.h"

namespace VEXO::TransformExtension {
namespace {

// The point is a copy, so the caller's stays unchanged. With({1, 2, 3}, &Vec3::y, 5) gives {1, 5,
// 3}.
Vec3 With(Vec3 point, float Vec3::* axis, float value)
{
    point.*axis = value;
    return point;
}

}  // namespace

Transform* FindInChildren(const Transform& parent, std::string_view name, SearchType searchType)
{
    if (searchType == SearchType::DepthFirst) {
        return FindDeepChildDepthFirst(parent, name);
    }
    return searchType == SearchType::BreadthFirst ? FindDeepChildBreadthFirst(parent, name) : nullptr;
}

// A child's subtree is searched before its next sibling. With the children A, which holds an X,
// and X, this finds the X inside A, while the breadth-first search finds the direct child.
Transform* FindDeepChildDepthFirst(const Transform& parent, std::string_view name)
{
    for (const SceneObject* child : parent.object().Children()) {
        if (child->name == name) {
            return &child->transform();
        }
        if (Transform* found = FindDeepChildDepthFirst(child->transform(), name)) {
            return found;
        }
    }
    return nullptr;
}

Transform* FindDeepChildBreadthFirst(const Transform& parent, std::string_view name)
{
    const auto children = parent.object().Children();
    for (const SceneObject* child : children) {
        if (child->name == name) {
            return &child->transform();
        }
    }
    // Only the direct children are compared as a level. If A holds B/X and its sibling C holds X,
    // the deeper A/B/X is found, because A's subtree is finished before C's is begun.
    for (const SceneObject* child : children) {
        if (Transform* found = FindDeepChildBreadthFirst(child->transform(), name)) {
            return found;
        }
    }
    return nullptr;
}

void SetX(Transform& transform, float x)
{
    transform.SetPosition(With(transform.Position(), &Vec3::x, x));
}

void SetY(Transform& transform, float y)
{
    transform.SetPosition(With(transform.Position(), &Vec3::y, y));
}

void SetZ(Transform& transform, float z)
{
    transform.SetPosition(With(transform.Position(), &Vec3::z, z));
}

void SetXYZ(Transform& transform, float x, float y, float z)
{
    transform.SetPosition({x, y, z});
}

// The local setters change the position relative to the parent, so the parent's own placement does
// not enter into the value.
void SetLocalX(Transform& transform, float x)
{
    transform.SetLocalPosition(With(transform.LocalPosition(), &Vec3::x, x));
}

void SetLocalY(Transform& transform, float y)
{
    transform.SetLocalPosition(With(transform.LocalPosition(), &Vec3::y, y));
}

void SetLocalZ(Transform& transform, float z)
{
    transform.SetLocalPosition(With(transform.LocalPosition(), &Vec3::z, z));
}

void SetLocalXYZ(Transform& transform, float x, float y, float z)
{
    transform.SetLocalPosition({x, y, z});
}

}  // namespace VEXO::TransformExtension
