// The family's records as the store holds them, however damaged: the list of children and the account, each read
// member by member so that a damaged value costs only itself.
#include "engine/reflection/Json.h"
#include "engine/reflection/SalvagingReader.h"
#include "engine/reflection/TypeBuilder.h"
#include "fuzz/Fuzzing.h"
#include "services/account/Account.h"
#include "shell/profiles/RawProfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::Feed(data, size, [](std::string_view text) {
        const engine::Value value = engine::ParseJson(text);
        try {
            const engine::SalvagingReader reader;
            engine::DecodeAs<VEXO::RawProfiles>(value, reader);
            reader.Summary();
        } catch (const engine::Error&) {
        }
        const engine::SalvagingReader reader;
        engine::DecodeAs<VEXO::IntroMenu::AccountManagement::Account>(value, reader);
        reader.Summary();
    });
}
