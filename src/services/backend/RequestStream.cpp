#include "services/backend/RequestStream.h"

#include "engine/runtime/Runtime.h"

namespace VEXO::Castellune::Backend {
namespace {

/// Belongs to the run rather than to a scene, since a reply may take longer than the scene that asked for it lasts.
class AwaitedReplies final : public Object {
public:
    struct Entry {
        bool IsOrphan() const { return owner.Id() != 0 && !owner; }

        Http::Reply reply;
        Handle<const Object> owner;
        ProgressReporter progress;
        std::function<void(const HttpReply&)> onDone;
    };

    AwaitedReplies() { Runtime::Current().On(FramePhase::Input).Add(this, &AwaitedReplies::Deliver); }

    void Add(Entry entry) { entries.push_back(std::move(entry)); }

private:
    void Deliver()
    {
        // Handlers may send further requests.
        for (Entry& entry : std::exchange(entries, {})) {
            if (entry.progress && !entry.IsOrphan()) {
                Log::Guard([&] { entry.progress(entry.reply->progress); });
            }
            if (entry.IsOrphan()) {
                continue;
            }
            if (entry.reply->isDone) {
                Log::Guard([&] { entry.onDone(*entry.reply); });
            } else {
                entries.push_back(std::move(entry));
            }
        }
    }

    std::vector<Entry> entries;
};

}  // namespace

void SendRequest(const HttpRequest& request, const Object* owner, ProgressReporter progress,
                 std::function<void(const HttpReply&)> onDone)
{
    if (request.url.empty()) {
        return;
    }
    Http::Reply reply = GetHttp().Send(request);
    GetService<AwaitedReplies>().Add({std::move(reply), owner, std::move(progress), std::move(onDone)});
}

}  // namespace VEXO::Castellune::Backend
