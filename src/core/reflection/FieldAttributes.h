// Markers that tell a content tool how to show a designer's field. They mean nothing to the running game.
#pragma once

namespace VEXO {

struct FieldAttribute {};

struct EnumFlagAttribute : FieldAttribute {};
struct LayerAttribute : FieldAttribute {};
struct ReadOnlyInInspectorAttribute : FieldAttribute {};
struct SortingLayerAttribute : FieldAttribute {};

}  // namespace VEXO
