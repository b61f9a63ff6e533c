/*
 * Enters the drawing classes in the given registry, each under a string equal to its C++ name, and
 * then announces the picture file extensions.
 */
#include "engine/graphics/Types.h"

#include "engine/content/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/renderers/LineRenderer.h"
#include "engine/renderers/MeshRenderer.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/renderers/TextMesh.h"
#include "engine/tilemaps/Grid.h"
#include "engine/tilemaps/Tilemap.h"

namespace engine {

void RegisterGraphicsTypes(TypeRegistry& types)
{
    types.Add<Sprite>("Sprite");
    types.Add<Font>("Font");
    types.Add<Camera>("Camera");
    types.Add<SortingGroup>("SortingGroup");
    types.Add<Renderer>("Renderer");
    types.Add<SpriteRenderer>("SpriteRenderer");
    types.Add<SpriteMeshRenderer>("SpriteMeshRenderer");
    types.Add<MeshRenderer>("MeshRenderer");
    types.Add<LineRenderer>("LineRenderer");
    types.Add<TextMesh>("TextMesh");
    types.Add<ParticleSystem>("ParticleSystem");
    types.Add<Grid>("Grid");
    types.Add<Tile>("Tile");
    types.Add<Tilemap>("Tilemap");
    types.Add<TilemapRenderer>("TilemapRenderer");
    // Both extensions share one loader, so telling them apart is left to `Sprite::LoadFile`. The
    // formats go to `AddAssetFormat` and not into `types`, so a call with a second registry would
    // hand them over again.
    for (const char* extension : {".svg", ".png"}) {
        AddAssetFormat({extension, Sprite::LoadFile});
    }
}

}  // namespace engine
