// Lets an interface give access to the name and identity of the engine object behind it.
#pragma once

#include <cstdint>
#include <string>

namespace VEXO {

/// Hints for content tools. The game itself reads none of them.
enum class HideFlags { None = 0, HideInHierarchy = 1, HideInInspector = 2, NotEditable = 4, DontSave = 8 };

class IEngineObject {
public:
    virtual ~IEngineObject() = default;

    virtual std::string Name() const = 0;
    virtual void SetName(std::string value) = 0;
    virtual HideFlags GetHideFlags() const = 0;
    virtual void SetHideFlags(HideFlags value) = 0;
    virtual std::int64_t GetInstanceID() const = 0;
};

}  // namespace VEXO
