// Web requests that never block a frame.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Names and values, in order: the fields of a form, or the headers of a reply.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-escapes every byte of a text but the unreserved ones, a space included, as a part of an address wants.
std::string EscapeUrlText(std::string_view text);
/// Percent-escapes a text as form data does, with "+" for a space.
std::string EscapeFormText(std::string_view text);

struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, const HttpFields& form);
    static HttpRequest PostJson(std::string url, std::string json);

    /// Only "http" and "https" addresses are followed.
    std::string url;
    /// Empty for a GET.
    std::string contentType;
    std::string body;
    /// For the whole transfer, in wall-clock time.
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
};

/// Filled at the beginning of a later frame. A routine waits with `while (!reply->isDone) co_await NextFrame{};`.
struct HttpReply {
    bool Failed() const { return !error.empty(); }

    std::string url;
    bool isDone = false;
    /// From 0 to 1.
    float progress = 0.0F;
    /// 0 when no whole reply arrived.
    int status = 0;
    /// Why the transfer failed, or the status line of a status from 400 on; empty on success.
    std::string error;
    HttpFields headers;
    std::string body;
};

/// A request goes on when its asker drops the reply or is destroyed, and is abandoned when the program ends.
class Http {
public:
    using Reply = std::shared_ptr<const HttpReply>;

    Http();
    ~Http();

    Reply Send(const HttpRequest& request);
    /// A local file in the form of a reply, whose address is "file://" and the path.
    Reply ReadLocalFile(const std::filesystem::path& file);

    /// Whether any reply is still awaited.
    bool IsBusy() const;

    /// When set, servers are checked against the certificates in this file.
    std::filesystem::path trustedCertificates;
    /// While set, no transfer moves and no reply is filled in, as on a network that has stalled: so a scripted play
    /// can act before a reply comes.
    bool stalled = false;

private:
    struct Transfers;

    void Poll();

    std::unique_ptr<Transfers> transfers;
};

Http& GetHttp();

}  // namespace engine
