#pragma once

#include <cstdint>
#include <type_traits>

namespace VEXO::EnumFlagExtension {

/// Whether every bit of `flags` is set in `mask`, which is always so for no bits at all.
template <class Flags>
    requires std::is_enum_v<Flags> && (sizeof(Flags) == sizeof(std::int32_t))
constexpr bool HasFlag(Flags mask, Flags flags)
{
    const auto wanted = static_cast<std::uint32_t>(flags);
    return (static_cast<std::uint32_t>(mask) & wanted) == wanted;
}

}  // namespace VEXO::EnumFlagExtension
