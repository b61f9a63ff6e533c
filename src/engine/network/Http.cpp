/*
 * Runs HTTP requests through libcurl's multi interface without blocking the frame. `Send` and
 * `ReadLocalFile` queue work and return a shared reply at once; `Poll`, called in the Input phase,
 * advances the work and fills in the replies. While `Poll` drives libcurl, its callbacks append
 * the body and headers to the reply. A finished transfer is then marked done and destroyed, while
 * the caller's reply lives on.
 */
#include "engine/network/Http.h"

#include <curl/curl.h>

#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

constexpr long ConnectSeconds = 15;
constexpr long MostRedirects = 5;
constexpr std::size_t LargestBody = 64 * 1024 * 1024;
constexpr int StatusOk = 200;
constexpr int FirstErrorStatus = 400;

/// One request under way.
class Transfer {
public:
    // Sets up the handle and adds it to the session, but no data moves until `Poll` runs. libcurl
    // keeps pointers to this object and to `errorText`, so a `Transfer` must stay at one address;
    // hence the deleted copies and the `unique_ptr` that holds it.
    Transfer(CURLM* session, const HttpRequest& request, const std::filesystem::path& certificates) : session(session)
    {
        reply->url = request.url;
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may not be redirected to plain http. The scheme is
        // lowered first because it may be written in any case.
        const bool isSecure = ToLower(request.url).starts_with("https:");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MostRedirects);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a slow name look-up would hold the frame until the look-up ends.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText.data());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
        if (!certificates.empty()) {
            curl_easy_setopt(handle, CURLOPT_CAINFO, certificates.c_str());
        }
        // The content type decides the method: without one this stays a GET and `body` is not
        // sent, with one the copied fields make it a POST.
        if (!request.contentType.empty()) {
            headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
            curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
            // The size must be set before the body, since libcurl copies that many bytes at once.
            // Without it, the copy would stop at the first zero byte.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        curl_multi_add_handle(session, handle);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        // The handle has to leave the session before it is cleaned up, and the header list must
        // outlive the handle's use of it.
        curl_multi_remove_handle(session, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    void NoteProgress()
    {
        curl_off_t size = 0;
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        // The size is -1 while unknown, and progress then stays as it was. With 256 of 1024 bytes
        // it becomes 0.25.
        if (size > 0) {
            reply->progress = std::min(static_cast<float>(reply->body.size()) / static_cast<float>(size), 1.0F);
        }
    }

    void Finish(CURLcode result)
    {
        reply->isDone = true;
        reply->progress = 1.0F;
        if (result != CURLE_OK) {
            // libcurl does not fill the buffer for every failure, so its general text for the code
            // steps in.
            reply->error = errorText.front() != '\0' ? errorText.data() : curl_easy_strerror(result);
            reply->body.clear();
            return;
        }
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        reply->status = static_cast<int>(status);
        // An error status keeps the body, since the server may explain itself there; a failed
        // transfer drops its partial body above.
        if (status >= FirstErrorStatus) {
            reply->error = statusLine;
        }
    }

    CURL* const handle = curl_easy_init();
    const std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();

private:
    static std::size_t OnBody(char* data, std::size_t /*one*/, std::size_t size, void* self)
    {
        std::string& body = static_cast<Transfer*>(self)->reply->body;
        body.append(data, size);
        // The limit is checked after appending, so the body can pass it by one chunk before the
        // transfer is aborted and `Finish` clears it.
        return body.size() <= LargestBody ? size : CURL_WRITEFUNC_ERROR;
    }

    static std::size_t OnHeader(char* data, std::size_t /*one*/, std::size_t size, void* self)
    {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // The data is not null-terminated and carries its line break, which `Trim` removes. The
        // blank line that ends the headers has no colon and is skipped.
        const std::string_view line = Trim({data, size});
        if (line.starts_with("HTTP/")) {
            // What came before belonged to a redirect.
            transfer.statusLine = line;
            transfer.reply->headers.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            transfer.reply->headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        return size;
    }

    CURLM* session;
    curl_slist* headers = nullptr;
    std::string statusLine;
    std::array<char, CURL_ERROR_SIZE> errorText{};
};

}  // namespace

std::string EscapeUrlText(std::string_view text)
{
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

std::string EscapeFormText(std::string_view text)
{
    // A real plus sign is already "%2B" by now, so the two cannot be confused: "a+b c" becomes
    // "a%2Bb+c".
    return ReplaceAll(EscapeUrlText(text), "%20", "+");
}

HttpRequest HttpRequest::Get(std::string url)
{
    return {std::move(url)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form)
{
    std::vector<std::string> pairs;
    for (const auto& [name, value] : form) {
        // Names and values are escaped before joining, so that a "&" or "=" inside them does not
        // split the form.
        pairs.push_back(EscapeFormText(name) + "=" + EscapeFormText(value));
    }
    return {std::move(url), "application/x-www-form-urlencoded", Join(pairs, "&")};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json)
{
    return {std::move(url), "application/json", std::move(json)};
}

struct Http::Transfers {
    // Must be declared before `running`: members are destroyed in reverse, and each `Transfer`
    // still needs the session in its destructor.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> session{curl_multi_init(), curl_multi_cleanup};
    std::vector<std::unique_ptr<Transfer>> running;
    std::vector<std::pair<std::filesystem::path, std::shared_ptr<HttpReply>>> localFiles;
};

Http::Http()
{
    // The static makes this run once per process, and before the first session is created.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers = std::make_unique<Transfers>();
    Runtime::Current().On(FramePhase::Input).Add(nullptr, [this] { Poll(); });
}

// Defined here because destroying `transfers` needs the complete type.
Http::~Http() = default;

Http::Reply Http::Send(const HttpRequest& request)
{
    transfers->running.push_back(std::make_unique<Transfer>(transfers->session.get(), request, trustedCertificates));
    return transfers->running.back()->reply;
}

// The file is read by a later `Poll`, so the reply is not yet done on return, just as with `Send`.
Http::Reply Http::ReadLocalFile(const std::filesystem::path& file)
{
    const auto reply = std::make_shared<HttpReply>(HttpReply{"file://" + file.string()});
    transfers->localFiles.emplace_back(file, reply);
    return reply;
}

bool Http::IsBusy() const
{
    return !transfers->running.empty() || !transfers->localFiles.empty();
}

void Http::Poll()
{
    if (stalled) {
        return;
    }
    for (const auto& [file, reply] : std::exchange(transfers->localFiles, {})) {
        const auto bytes = ReadFile(file);
        reply->isDone = true;
        reply->progress = 1.0F;
        reply->status = bytes ? StatusOk : 0;
        reply->error = bytes ? "" : "Cannot read " + file.string();
        reply->body = bytes.value_or("");
    }
    if (transfers->running.empty()) {
        return;
    }
    int count = 0;
    curl_multi_perform(transfers->session.get(), &count);
    for (const auto& transfer : transfers->running) {
        transfer->NoteProgress();
    }
    while (const CURLMsg* message = curl_multi_info_read(transfers->session.get(), &count)) {
        // Each handle in the session belongs to one entry of `running`, so the search finds it.
        const auto ended = std::ranges::find(transfers->running, message->easy_handle, &Transfer::handle);
        (*ended)->Finish(message->data.result);
        // Destroying the transfer removes its handle, which invalidates `message`, so the result
        // has to be read before this.
        transfers->running.erase(ended);
    }
}

Http& GetHttp()
{
    return GetService<Http>();
}

}  // namespace engine
