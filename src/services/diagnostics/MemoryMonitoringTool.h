#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/graphics/Image.h"
#include "services/diagnostics/MemoryInfoSystem.h"

/// Logs the device's figures when it starts, and around freeing what it can when memory runs low.
class MemoryMonitoringTool final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MemoryMonitoringTool>& type);

    void DumpSystemInfo(const std::string& msg) const;
    int TextureCount() const { return static_cast<int>(textures.size()); }

    /// Takes one more texture's worth of memory every frame, until the system warns.
    bool stresstest = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLowMemory();
    engine::Routine ReportAfterUnloading();

    MemoryInfoSystem memoryInfoSystem;
    std::vector<engine::Bitmap> textures;
};
