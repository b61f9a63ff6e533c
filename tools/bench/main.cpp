// castellune-bench: measures the work that has to fit into a frame or a turn, and with `--report` what a player
// waits for and what the game holds in memory, against SDL alone.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <span>
#include <string_view>

#include "bench/Baseline.h"
#include "bench/GameMeasures.h"
#include "bench/Report.h"

namespace {

/// The modes in which the report runs this program again, each in a fresh process.
int RunChild(std::string_view mode, std::span<char*> arguments)
{
    if (mode == "--bare-window") {
        return bench::ShowBareWindow();
    }
    if (mode == "--first-picture") {
        return bench::ShowFirstPicture();
    }
    if (mode == "--chunks" && arguments.empty()) {
        return bench::MeasureChunks();
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        if (argc >= 2 && std::string_view(argv[1]) == "--report") {
            return bench::Report(argv[0]);
        }
        if (argc >= 2) {
            if (const int result = RunChild(argv[1], std::span(argv + 2, argc - 2)); result >= 0) {
                return result;
            }
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "castellune-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
