// What the build wrote about itself into the resource text "BuildEnv".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "engine/reflection/Value.h"

namespace VEXO {

class BuildEnv {
public:
    static constexpr std::string_view FullVersionKey = "BUILD_VERSION_AND_NUMBER";

    /// Reads the resource. When it is missing, that is logged and no key is present.
    BuildEnv();

    static const BuildEnv& Instance();
    static void Refresh();

    bool ContainsPref(std::string_view key) const { return dict.Find(key) != nullptr; }
    /// The value as text, empty for null. Throws `KeyNotFoundError` for a key that is not present.
    std::string GetPref(std::string_view key) const;

    std::string GetFullVersionNumber() const { return GetPref(FullVersionKey); }
    /// The version that home and the parents' corner show, such as "1.0.0 (434)"; empty where the build wrote none.
    std::string ShownVersion() const { return ContainsPref(FullVersionKey) ? GetFullVersionNumber() : std::string(); }
    std::string GetBuildVersion() const { return GetPref("BUILD_VERSION"); }
    std::string GetBuildNumber() const { return GetPref("BUILD_NUMBER"); }
    std::string GetBuildProductId() const { return GetPref("BUILD_PRODUCT_ID"); }

private:
    Value dict;
};

}  // namespace VEXO
