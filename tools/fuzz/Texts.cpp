// A bundle of translated texts, as a translator may hand it in.
#include "core/text/KeyValueText.h"
#include "fuzz/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::Feed(data, size, [](std::string_view text) { VEXO::KeyValueText::Parse(text); });
}
