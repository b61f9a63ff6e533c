/*
 * Logs the device and memory figures at the start, at a low memory warning, and once more after
 * unused assets have been freed. The stress test piles up bitmaps to bring such a warning about.
 */
#include "services/diagnostics/MemoryMonitoringTool.h"

#include "engine/content/Resources.h"
#include "engine/platform/Device.h"
#include "engine/reflection/TypeBuilder.h"

using namespace engine;

void MemoryMonitoringTool::Describe(TypeBuilder<MemoryMonitoringTool>& type)
{
    type.Base<Component>().Field("stresstest", &MemoryMonitoringTool::stresstest);
}

void MemoryMonitoringTool::OnStart()
{
    GetDevice().onLowMemory.Add(this, &MemoryMonitoringTool::OnLowMemory);
    DumpSystemInfo("Start");
}

void MemoryMonitoringTool::DumpSystemInfo(const std::string& msg) const
{
    Log::Info("DeviceInfo: " + msg + "** deviceModel " + GetDevice().Model() + "** deviceName " + GetDevice().Name());
    Log::Info(memoryInfoSystem.DumpMemoryInfo(msg));
}

void MemoryMonitoringTool::OnUpdate()
{
    constexpr int TextureSide = 256;
    if (stresstest) {
        // The vector keeps each bitmap alive, so the memory stays taken: 60 frames add 60 of them.
        textures.emplace_back(Vec2i(TextureSide));
    }
}

void MemoryMonitoringTool::OnLowMemory()
{
    // Logged before anything is freed, so that the later dump can be compared with it.
    DumpSystemInfo("LowMemory");
    if (stresstest) {
        // The flag stays set, so the pile grows again from the next update.
        textures.clear();
    }
    GetResources().FreeUnused();
    Start(ReportAfterUnloading());
}

Routine MemoryMonitoringTool::ReportAfterUnloading()
{
    // Assets are freed after a frame's last routines, and the warning may come between frames.
    co_await EndOfFrame{};
    co_await NextFrame{};
    DumpSystemInfo("LowMemory, after unloading unused assets");
}
