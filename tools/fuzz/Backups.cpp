// A backup of the store, as a file in the data folder that may have been cut short or edited.
#include "engine/reflection/Json.h"
#include "fuzz/Fuzzing.h"
#include "services/dumps/DataPersistenceDumper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::Feed(data, size, [](std::string_view text) {
        const auto backup = engine::FromJson<VEXO::DataPersistenceDumper::DataDumped>(text);
        backup.TimeStampText();
    });
}
