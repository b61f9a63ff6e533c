/*
 * Keeps messages by channel and forwards them to the engine's log. The functions share one
 * `Channels` object, fetched through `AllChannels`. A message is recorded first and then forwarded
 * only if both the general switch and the channel's own switch are on, so `GetHistory` also
 * returns what was muted.
 */
#include "core/expressions/Logger.h"

#include <map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"

namespace QZ::Utils::Logger {
namespace {

struct Channel {
    bool isActive = true;
    std::vector<std::string> history;
};

struct Channels {
    bool isActivated = true;
    std::map<std::string, Channel> byName;
};

Channels& AllChannels()
{
    return engine::GetService<Channels>();
}

}  // namespace

bool IsActivated()
{
    return AllChannels().isActivated;
}

void SetActivated(bool value)
{
    AllChannels().isActivated = value;
}

void Log(const std::string& message, const std::string& channel)
{
    // Indexing the map creates a missing channel, which its default makes active.
    Channel& named = AllChannels().byName[channel];
    named.history.push_back(message);
    if (IsActivated() && named.isActive) {
        engine::Log::Info(message);
    }
}

void AddChannel(const std::string& channel, bool isActive)
{
    // `try_emplace` does nothing for a known name, so its history and switch survive.
    AllChannels().byName.try_emplace(channel, Channel{isActive});
}

void ActiveChannel(const std::string& channel, bool isActive)
{
    AllChannels().byName[channel].isActive = isActive;
}

std::string GetHistory(const std::string& channel)
{
    const auto& channels = AllChannels().byName;
    // Looks up without indexing, so that asking for an unknown channel does not create it.
    const auto found = channels.find(channel);
    return found != channels.end() ? engine::Join(found->second.history, "\n") : std::string();
}

}  // namespace QZ::Utils::Logger
