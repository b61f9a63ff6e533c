/*
 * Keeps one engine at a time over a temporary data folder, which outlasts restarts.
 */
#include "bench/BenchRuntime.h"

#include <cstdlib>

#include "app/Types.h"
#include "engine/base/Errors.h"

BenchRuntime::BenchRuntime()
{
    std::string pattern = std::filesystem::temp_directory_path() / "castellune-bench-XXXXXX";
    // Replaces the X's in the pattern itself, which then holds the folder's real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw engine::Error("Cannot make the folder " + pattern);
    }
    dataFolder = pattern;
    VEXO::Castellune::RegisterAllTypes();
    Restart();
}

BenchRuntime::~BenchRuntime()
{
    // The engine ends before its folder is deleted.
    runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void BenchRuntime::Restart()
{
    if (runtime) {
        runtime->Quit();
        runtime.reset();
    }
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{{CONTENT_FOLDER}, dataFolder, 1});
}
