/*
 * Starts transfers and waits for each in a routine that looks once per frame whether the reply is
 * done. The public calls differ in whether they ask for a connection first and in what they make
 * of the body, but all pass through `Track`. From there `Download_LL` either files the reply as
 * failed or runs the callback.
 */
#include "legacy/downloads/DownloadMgr.h"

#include "engine/platform/Device.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "legacy/downloads/DecodeText.h"

using namespace engine;

namespace {

constexpr std::string_view FileScheme = "file://";

}  // namespace

void DownloadMgr::Describe(TypeBuilder<DownloadMgr>& type)
{
    type.Base<Component>();
}

DownloadMgr::Shared& DownloadMgr::GetShared()
{
    return GetService<Shared>();
}

void DownloadMgr::OnCreated()
{
    Shared& shared = GetShared();
    // Only the flag survives: the new value is built in full, from the old flag, before it
    // replaces the lists.
    shared = {.m_Inst = this, .m_ShowDebug = shared.m_ShowDebug};
}

bool DownloadMgr::DownloadFile(const std::string& url, bool local, VoidDelegateWWW callback)
{
    if (!local && !GetDevice().IsInternetReachable()) {
        return false;
    }
    Track(local ? GetHttp().ReadLocalFile(url) : Fetch(url), std::move(callback));
    return true;
}

std::string DownloadMgr::Request(const std::string& url, const HttpFields& form, VoidDelegateWWW callback)
{
    if (!GetDevice().IsInternetReachable()) {
        return "Internet not reachable";
    }
    Track(GetHttp().Send(HttpRequest::PostForm(url, form)), std::move(callback));
    return {};
}

void DownloadMgr::DownloadText(const std::string& url, std::function<void(const std::string&)> callback)
{
    Track(Fetch(url), [callback = std::move(callback)](const HttpReply& reply) {
        if (callback) {
            callback(DecodeText(reply.body));
        }
    });
}

Http::Reply DownloadMgr::Fetch(const std::string& url)
{
    return url.starts_with(FileScheme) ? GetHttp().ReadLocalFile(url.substr(FileScheme.size()))
                                       : GetHttp().Send(HttpRequest::Get(url));
}

void DownloadMgr::Track(const Http::Reply& reply, VoidDelegateWWW callback)
{
    // Listed before the routine starts, so that `Download_LL` finds the entry to remove however
    // soon it ends.
    GetShared().m_CurrentDownload.push_back(reply);
    Start(Download_LL(reply, std::move(callback)));
}

// Both parameters are taken by value, since the routine outlives the call that started it and
// references could dangle.
Routine DownloadMgr::Download_LL(Http::Reply reply, VoidDelegateWWW callback)
{
    while (!reply->isDone) {
        co_await NextFrame{};
    }
    // Removed before the callback runs, which therefore no longer sees this reply among the
    // current ones.
    std::erase(GetShared().m_CurrentDownload, reply);
    if (reply->Failed()) {
        Log::Info("Erreur telechargement :" + reply->url);
        GetShared().m_DownloadCanceld.push_back(reply);
    } else if (callback) {
        callback(*reply);
    }
}
