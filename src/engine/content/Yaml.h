#pragma once

#include <string>
#include <string_view>

#include "engine/reflection/Value.h"

namespace engine {

/// Every scalar is read as a text, which the member that receives it converts. `name` is what errors and origins call
/// the file. Throws `ContentError`.
Value ParseYaml(std::string_view text, const std::string& name);

}  // namespace engine
