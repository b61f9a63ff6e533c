// What the save system needs of whatever keeps state in the save.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VEXO {

/// Flags: when a saver is given its stored text.
enum class LoadPolicy { OnRequest = 1, OnRegister = 2, OnEnable = 4 };
constexpr std::string_view EnumNames(LoadPolicy)
{
    return "OnRequest=1 OnRegister=2 OnEnable=4";
}
constexpr bool EnumFlags(LoadPolicy)
{
    return true;
}

/// Flags: when a saver's text is put into the save record.
enum class SavePolicy { OnRequest = 1, OnDisable = 2, OnDestroy = 4 };
constexpr std::string_view EnumNames(SavePolicy)
{
    return "OnRequest=1 OnDisable=2 OnDestroy=4";
}
constexpr bool EnumFlags(SavePolicy)
{
    return true;
}

class ISaver {
public:
    virtual ~ISaver() = default;

    /// A saver that is not takes no part in saving.
    virtual bool Initialized() const = 0;
    /// Unique among the savers of a save, and the same in every version of the game.
    virtual const std::string& SaveGuid() const = 0;
    virtual std::string Save() = 0;
    /// False when a part of the text could not be taken as it stands, and was left out or mended, which the saver logs.
    /// A text that cannot be read at all throws.
    [[nodiscard]] virtual bool Load(const std::string& saveDataString) = 0;
    /// The game times of the latest save and load; 0 before the first.
    virtual float SaveTime() const = 0;
    virtual float LoadTime() const = 0;
    /// Their frames, which go on when the game time stands still.
    virtual std::int64_t SaveFrame() const = 0;
    virtual std::int64_t LoadFrame() const = 0;
    virtual bool SaveActiveSelf() const = 0;
    virtual LoadPolicy GetLoadPolicy() const = 0;
    virtual SavePolicy GetSavePolicy() const = 0;
};

}  // namespace VEXO
