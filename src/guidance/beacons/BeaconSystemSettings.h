#pragma once

#include "core/Engine.h"

namespace VEXO::AssistMode {

/// The beacon system's record in the settings asset.
struct BeaconSystemSettings : Object {
    static void Describe(TypeBuilder<BeaconSystemSettings>& type);

    /// Orders the sequences of beacon groups when the system starts.
    bool startOnAwake = true;
    bool silentOnAwake = true;
};

}  // namespace VEXO::AssistMode
