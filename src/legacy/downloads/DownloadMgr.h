// Fetches web addresses and local files, and calls back on a later frame when that went well.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/serialization/ISerializor.h"
#include "engine/network/Http.h"

/// A download that fails is logged and calls nobody. Any callback may be empty.
class DownloadMgr : public engine::Component {
public:
    using VoidDelegateWWW = std::function<void(const engine::HttpReply&)>;
    using Bytes = std::vector<std::uint8_t>;

    /// Every manager that is created starts the lists afresh.
    struct Shared {
        std::vector<engine::Http::Reply> m_CurrentDownload;
        /// Nothing is ever put here: a download that went well is handed to its callback and forgotten.
        std::vector<engine::Http::Reply> m_DownloadFinished;
        /// Those that failed.
        std::vector<engine::Http::Reply> m_DownloadCanceld;
        engine::Handle<DownloadMgr> m_Inst;
        /// Read by nothing.
        bool m_ShowDebug = false;
    };

    static void Describe(engine::TypeBuilder<DownloadMgr>& type);
    static Shared& GetShared();

    /// With `local`, the address is a file's path. False, with nothing started, for any other while offline.
    bool DownloadFile(const std::string& url, bool local, VoidDelegateWWW callback);
    /// Posts a form. Gives the reason why nothing was started, or else the empty text.
    std::string Request(const std::string& url, const engine::HttpFields& form, VoidDelegateWWW callback);

    /// These two try even while offline.
    void DownloadText(const std::string& url, std::function<void(const std::string&)> callback);
    template <class T>
    void DownloadFile(const std::string& url, std::shared_ptr<const VEXO::ISerializor<Bytes>> serializor,
                      std::function<void(T)> callback)
    {
        Track(Fetch(url), [serializor, callback](const engine::HttpReply& reply) {
            if (callback) {
                callback(serializor->Deserialize<T>(Bytes(reply.body.begin(), reply.body.end())));
            }
        });
    }

private:
    static engine::Http::Reply Fetch(const std::string& url);

    void OnCreated() override;

    void Track(const engine::Http::Reply& reply, VoidDelegateWWW callback);
    engine::Routine Download_LL(engine::Http::Reply reply, VoidDelegateWWW callback);
};
