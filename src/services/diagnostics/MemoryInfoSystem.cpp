/*
 * Takes one snapshot of the device's memory counters and returns it as text; logging is left to
 * the caller.
 */
#include "services/diagnostics/MemoryInfoSystem.h"

#include "engine/platform/Device.h"

std::string MemoryInfoSystem::DumpMemoryInfo(const std::string& msg) const
{
    const engine::MemoryCounters memory = engine::GetDevice().Memory();
    // Arguments fill the braces by position, so a new figure needs its line and its argument at
    // the same place.
    return fmt::format(
        "MemoryInfo: {}"
        "\n -systemMegabytes {} megabytes"
        "\n -graphicsMegabytes {} megabytes"
        "\n -heapSize : {} bytes"
        "\n -heapUsed : {} bytes"
        "\n -allocated : {} bytes"
        "\n -reserved : {} bytes"
        "\n -unusedReserved : {} bytes",
        msg, memory.systemMegabytes, memory.graphicsMegabytes, memory.heapSize, memory.heapUsed, memory.allocated,
        memory.reserved, memory.unusedReserved);
}
