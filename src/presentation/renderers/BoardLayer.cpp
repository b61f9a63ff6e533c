/*
 * Describes the layer asset's fields to the type builder; the asset is plain data that layer
 * renderers read when they sort, show tiles and choose a collider.
 */
#include "presentation/renderers/BoardLayer.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void BoardLayer::Describe(TypeBuilder<BoardLayer>& type)
{
    type.Base<DataAsset>()
        .Field("mandatory", &BoardLayer::mandatory)
        .Field("collisionLayer", &BoardLayer::collisionLayer)
        .Field("sortingLayerID", &BoardLayer::sortingLayerID)
        .Field("sortingOrder", &BoardLayer::sortingOrder)
        .Field("sortingOrderRootOffset", &BoardLayer::sortingOrderRootOffset)
        .Field("visible", &BoardLayer::visible);
}

}  // namespace VEXO::Castellune
