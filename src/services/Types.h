/*
 * Declares the function that registers the service types by name.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace VEXO::Castellune {

void RegisterServicesTypes(engine::TypeRegistry& types);

}  // namespace VEXO::Castellune
