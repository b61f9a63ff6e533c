// The stored form of the profile list.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/serialization/AnyRecord.h"

namespace VEXO {

/// The index of no profile, or of no save slot.
inline constexpr std::uint32_t NoIndex = std::numeric_limits<std::uint32_t>::max();

struct RawSaveSlot {
    static void Describe(TypeBuilder<RawSaveSlot>& type);
    std::string ToString() const;

    std::uint32_t id = 0;
    std::int64_t ticksAtCreation = 0;
};

struct RawProfile {
    static void Describe(TypeBuilder<RawProfile>& type);
    std::string ToString() const;

    std::string name;
    std::vector<RawSaveSlot> saveSlots;
    std::uint32_t current = NoIndex;
    /// Identifies the profile in every storage key.
    std::int64_t ticksAtCreation = 0;
    /// Only grows, so that the records of a removed slot never come back to life.
    std::uint32_t nextIdToUse = 0;
    std::uint32_t maxSaveSlot = 1;
    bool assistMode = false;
    /// Empty until one is chosen.
    std::string language;
    AnyRecord userData;
};

struct RawProfiles {
    static constexpr std::uint32_t DefaultMaxProfile = 4;

    static void Describe(TypeBuilder<RawProfiles>& type);
    std::string ToString() const;

    std::vector<std::shared_ptr<RawProfile>> profiles;
    std::uint32_t current = NoIndex;
    std::uint32_t maxProfile = DefaultMaxProfile;
};

}  // namespace VEXO
