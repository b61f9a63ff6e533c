// A chunk's map as a designer's editor saves it, over the game's own tilesets, read as far as the scene it makes.
#include "fuzz/Fuzzing.h"
#include "world/maps/MapScene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::Feed(data, size,
                      [](std::string_view text) { VEXO::Castellune::ReadMapScene(text, "scenes/Fuzzed.tmx"); });
}
