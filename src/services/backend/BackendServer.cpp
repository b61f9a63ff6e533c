/*
 * Builds the form requests for backend actions and turns the replies into text or into errors and
 * data. The constructor decides once whether the address may be used; a refused one leaves
 * `actionURL` empty, and `SendRequest` drops requests without a URL. Both kinds of reply pass
 * through `AcceptedBody` first, and typed ones go on to `ReadReply`, which separates the backend's
 * own errors from failed transfers and malformed bodies. The handlers at the end log such
 * failures.
 */
#include "services/backend/BackendServer.h"

#include <map>

#include "core/serialization/Serializors.h"
#include "engine/base/Text.h"

namespace VEXO::Castellune::Backend {
namespace {

constexpr int NoStatus = 0;
constexpr int InternalServerError = 500;
constexpr std::size_t LongestQuote = 100;
constexpr std::string_view Ellipsis = "...";

/// The backend reports a refused action with an error status, so most error statuses still carry an answer.
const std::string& AcceptedBody(const HttpReply& reply)
{
    // Only a missing status and 500 are refused here. A 404, for example, passes with its body,
    // and the caller decides what it means.
    if (reply.Failed() && (reply.status == NoStatus || reply.status == InternalServerError)) {
        throw TransferError(reply);
    }
    return reply.body;
}

std::string HeaderLines(const HttpReply& reply)
{
    std::string lines;
    for (const auto& [name, value] : reply.headers) {
        lines += name + ":" + value + "\n";
    }
    return lines;
}

/// Counts characters rather than bytes, so that none is cut in half.
std::string Quote(const std::string& text)
{
    std::size_t count = 0;
    std::size_t cut = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool continuesCharacter = (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U;
        if (continuesCharacter) {
            continue;
        }
        // Remembers where the 98th character starts, as 97 characters and the three dots make 100.
        // The cut is used only if a 101st character turns up, so a text of exactly 100 is returned
        // whole.
        if (count == LongestQuote - Ellipsis.size()) {
            cut = at;
        }
        if (++count > LongestQuote) {
            return text.substr(0, cut).append(Ellipsis);
        }
    }
    return text;
}

bool IsSafeAddress(const std::string& url)
{
    // Schemes and host names ignore case, so the checks run on a lowered copy; the constructor
    // keeps the address as it was written.
    const std::string lowered = ToLower(url);
    if (lowered.starts_with("https://")) {
        return true;
    }
    constexpr std::string_view Plain = "http://";
    if (!lowered.starts_with(Plain)) {
        return false;
    }
    const std::string_view rest = std::string_view(lowered).substr(Plain.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) {
        return false;  // What stands before it is a user name, not the host.
    }
    // An IPv6 host contains colons itself, so it is cut after its bracket: "[::1]:8080" gives
    // "[::1]", and "localhost:8080" gives "localhost". If the bracket is never closed, `npos + 1`
    // wraps to 0, and the empty host is refused.
    const std::string_view host = authority.starts_with("[") ? authority.substr(0, authority.find(']') + 1)
                                                             : authority.substr(0, authority.find(':'));
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string StatusName(int status)
{
    static const std::map<int, std::string> Names = {
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
    };
    const auto name = Names.find(status);
    // A status that is not in the table is shown as its number, so 418 gives "418".
    return name != Names.end() ? name->second : std::to_string(status);
}

}  // namespace

BackendServer::BackendServer(std::string address)
{
    // An empty address is a way to switch the backend off, so it passes without a log entry.
    if (IsSafeAddress(address)) {
        actionURL = std::move(address);
    } else if (!address.empty()) {
        Log::Error("The backend address \"" + address + "\" is not an \"https\" address, so nothing is sent to it");
    }
}

RequestStream<std::string> BackendServer::ExecuteAction(const BackendAction& action, ProgressReporter progress) const
{
    // The body is handed over unparsed, so an error status other than 500 arrives here as ordinary
    // text.
    return {IssueRequest(action), std::move(progress), [](const HttpReply& reply) { return AcceptedBody(reply); }};
}

HttpRequest BackendServer::IssueRequest(const BackendAction& action) const
{
    return HttpRequest::PostForm(actionURL, action.GetData());
}

BackendErrorDictionary BackendServer::ReadReply(const HttpReply& reply, bool needsData, const DataDecoder& decodeData)
{
    const std::string& body = AcceptedBody(reply);
    BackendErrorDictionary errors;
    try {
        auto members = JsonSerializor().Deserialize<Value>(body);
        if (members.If<Value::Map>() == nullptr) {
            throw FormatError("The reply is not an object");
        }
        Decode(members["errors"], errors);
        decodeData(members["data"]);
        // Missing data counts as a malformed reply only if nothing else explains it. With errors
        // present the caller reads those, and a failed reply without errors is left to the check
        // after the `try`.
        if (needsData && members["data"].IsNull() && errors.entries.empty() && !reply.Failed()) {
            throw FormatError("The reply holds no data");
        }
    } catch (const std::exception&) {
        // The original exception stays nested inside, while the new one adds the start of the body
        // and the headers. A failed reply whose body cannot be parsed also ends here, as a
        // `FormatError`.
        std::throw_with_nested(
            FormatError("Could not deserialize " + Quote(body) + "\nResponse headers:\n" + HeaderLines(reply)));
    }
    // Stands outside the `try`, so that the `TransferError` reaches the handlers as itself and not
    // wrapped in a `FormatError`.
    if (reply.Failed() && errors.entries.empty()) {
        throw TransferError(reply);
    }
    return errors;
}

void BackendUtils::DefaultOnError(const std::exception& error)
{
    Log::Exception(error);
}

void BackendUtils::DefaultOnWWWError(const std::exception& error)
{
    // Other exceptions, such as the `FormatError` from `ReadReply`, carry no reply to spell out
    // and are logged as they are.
    const auto* transfer = dynamic_cast<const TransferError*>(&error);
    if (transfer == nullptr) {
        Log::Exception(error);
        return;
    }
    const HttpReply& reply = transfer->reply;
    // Without a status there was no answer from the server, so the transfer's own error text is
    // logged in place of a body.
    if (reply.status != NoStatus) {
        Log::Warning("Status code: " + StatusName(reply.status));
        Log::Error(reply.body);
    } else {
        Log::Error(reply.error);
    }
    Log::Info("Response Headers:\n" + HeaderLines(reply));
}

void BackendUtils::DefaultOnComplete()
{
    Log::Info("The request stream has completed");
}

}  // namespace VEXO::Castellune::Backend
