#pragma once

namespace engine {

class TypeRegistry;

/// Pictures, fonts, cameras, renderers and tilemaps.
void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace engine
