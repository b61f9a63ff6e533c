#pragma once

#include "core/Engine.h"
#include "engine/injection/Container.h"

namespace VEXO::Analytics {

/// Binds the `AnalyticsManager`. This platform has no analytics service to attach to it.
class AnalyticsInstaller final : public Installer {
public:
    static void Describe(TypeBuilder<AnalyticsInstaller>& type);

    void InstallBindings(Container& container) override;
};

}  // namespace VEXO::Analytics
