#pragma once

#include <string>

#include "core/Engine.h"

namespace VEXO::Castellune {

/// The account's record in the settings asset.
struct AccountSettings : Object {
    static void Describe(TypeBuilder<AccountSettings>& type);

    /// The one address to which every backend action is posted.
    std::string backendUrl;
};

}  // namespace VEXO::Castellune
