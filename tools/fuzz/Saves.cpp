// A child's record as the store holds it, and one saver's entry within it, however damaged.
#include "engine/reflection/Json.h"
#include "fuzz/Fuzzing.h"
#include "shell/saves/Save.h"
#include "world/inventory/InventorySaver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::Feed(data, size, [](std::string_view text) {
        try {
            engine::FromJson<VEXO::Save>(text);
        } catch (const engine::Error&) {
        }
        try {
            engine::FromJson<VEXO::SaveData>(text);
        } catch (const engine::Error&) {
        }
        engine::FromJson<VEXO::InventorySaveData>(text);
    });
}
