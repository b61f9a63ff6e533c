// A reply of the backend: the first byte picks a status, the rest is the body.
#include <array>

#include "fuzz/Fuzzing.h"
#include "services/account/Account.h"
#include "services/backend/BackendServer.h"

using namespace VEXO::Castellune::Backend;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::array Statuses = {0, 200, 201, 204, 301, 400, 401, 404, 422, 500, 503};
    // An empty input has no status byte, and size - 1 would wrap around.
    if (size == 0) {
        return 0;
    }
    engine::HttpReply reply;
    reply.isDone = true;
    // The remainder keeps any byte in range: with 11 statuses, byte 13 picks index 2, which is
    // 201.
    reply.status = Statuses[data[0] % Statuses.size()];
    return fuzz::Feed(data + 1, size - 1, [&reply](std::string_view body) {
        reply.body = body;
        try {
            BackendServer::DeserializeResponse<VEXO::IntroMenu::AccountManagement::Account>(reply);
        } catch (const engine::Error&) {
        }
        // Runs even if the account was refused, as that Error is caught above; Feed catches a
        // refusal here.
        BackendServer::DeserializeResponse<Diploma>(reply);
    });
}
