#pragma once

namespace engine {
class TypeRegistry;
}

namespace VEXO::Castellune {

void RegisterShellTypes(engine::TypeRegistry& types);

}  // namespace VEXO::Castellune
