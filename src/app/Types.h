#pragma once

namespace VEXO::Castellune {

/// Registers every type and file format that content can name. Calling it again is harmless.
void RegisterAllTypes();

}  // namespace VEXO::Castellune
