/*
 * Builds the runtime that the fuzz targets read against: libFuzzer calls the initializer before
 * the first input, and Prepare registers the types, then keeps the runtime in a static pointer,
 * which makes later calls return at once.
 */
#include "fuzz/Fuzzing.h"

#include <memory>

#include "app/Game.h"
#include "app/Types.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Runtime.h"

namespace fuzz {

void Prepare()
{
    static std::unique_ptr<engine::Runtime> runtime;
    if (runtime) {
        return;
    }
    VEXO::Castellune::RegisterAllTypes();
    // A reader's complaints would drown libFuzzer's own report.
    engine::Log::PrintFrom(engine::LogLevel::Exception);
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{{engine::FindContentFolder(VEXO::Castellune::ProgramName)}, "/nonexistent", 0, {}});
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Prepare();
    return 0;
}
