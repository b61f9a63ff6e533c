// The client of the game's web backend. Every action is a form posted to one address, and is answered in JSON.
#pragma once

#include <functional>
#include <string>

#include "engine/reflection/TypeBuilder.h"
#include "services/backend/BackendAction.h"
#include "services/backend/BackendResponse.h"
#include "services/backend/RequestStream.h"

namespace VEXO::Castellune::Backend {

class BackendServer {
public:
    /// With an empty address nothing is ever sent, and no stream delivers anything. The same goes for an address that
    /// is not "https", since the account's e-mail address would cross the network in the clear; only one on this
    /// machine may be plain, for tests.
    explicit BackendServer(std::string actionURL);

    /// Whether requests go anywhere: false for an empty address and for one that was refused.
    bool HasAddress() const { return !actionURL.empty(); }

    /// The stream fails with a `TransferError` when there is no status, status 500, or another error status without
    /// errors in its body; and with a `FormatError` for a body of the wrong form.
    template <class T>
    RequestStream<BackendResponse<T>> ExecuteAction(const BackendAction& action, ProgressReporter progress = {}) const
    {
        return {IssueRequest(action), std::move(progress), &DeserializeResponse<T>};
    }
    /// The reply's text as it came.
    RequestStream<std::string> ExecuteAction(const BackendAction& action, ProgressReporter progress = {}) const;

    /// Reads a reply as an action's stream does.
    template <class T>
    static BackendResponse<T> DeserializeResponse(const HttpReply& reply)
    {
        constexpr bool NeedsData = requires { requires T::RequiredInReply; };
        BackendResponse<T> response;
        response.errors = ReadReply(reply, NeedsData, [&response](const Value& data) { Decode(data, response.data); });
        return response;
    }

private:
    using DataDecoder = std::function<void(const Value&)>;

    HttpRequest IssueRequest(const BackendAction& action) const;
    static BackendErrorDictionary ReadReply(const HttpReply& reply, bool needsData, const DataDecoder& decodeData);

    std::string actionURL;
};

/// Ready-made handlers for a request's stream, which only log.
namespace BackendUtils {

void DefaultOnError(const std::exception& error);
/// Spells a `TransferError` out, with its status, body and headers.
void DefaultOnWWWError(const std::exception& error);
void DefaultOnComplete();

}  // namespace BackendUtils
}  // namespace VEXO::Castellune::Backend
