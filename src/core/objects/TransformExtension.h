// Finding a descendant by name, and setting single coordinates.
#pragma once

#include <string_view>

#include "core/Engine.h"

namespace VEXO::TransformExtension {

enum class SearchType { DepthFirst, BreadthFirst };

/// These give null when nothing below `parent` has the name. Inactive objects count.
Transform* FindInChildren(const Transform& parent, std::string_view name,
                          SearchType searchType = SearchType::BreadthFirst);
Transform* FindDeepChildDepthFirst(const Transform& parent, std::string_view name);
/// The direct children first; then each child's whole subtree, searched in the same way, before the next child's.
Transform* FindDeepChildBreadthFirst(const Transform& parent, std::string_view name);

void SetX(Transform& transform, float x);
void SetY(Transform& transform, float y);
void SetZ(Transform& transform, float z);
void SetXYZ(Transform& transform, float x, float y, float z);
void SetLocalX(Transform& transform, float x);
void SetLocalY(Transform& transform, float y);
void SetLocalZ(Transform& transform, float z);
void SetLocalXYZ(Transform& transform, float x, float y, float z);

}  // namespace VEXO::TransformExtension
