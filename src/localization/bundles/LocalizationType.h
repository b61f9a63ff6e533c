// The kinds of value that can be localized.
#pragma once

#include <string>
#include <typeinfo>

#include "core/Engine.h"

namespace engine {
class AudioClip;
class Font;
class Sprite;
}  // namespace engine

namespace VEXO::Dorivaridazur {

/// A value type is known by the `typeid` of the members that hold it: `std::string`, `Asset<Font>` and so on. This is
/// its simple name: "String", "Font", "Sprite" or "AudioClip" for the four that have plug-ins.
std::string LocalizationTypeName(const std::type_info& valueType);

}  // namespace VEXO::Dorivaridazur
