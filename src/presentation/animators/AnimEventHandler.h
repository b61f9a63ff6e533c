// Relays the named events of animation clips, such as "stomp", to whoever waits for them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"

namespace VEXO::Castellune {

class AnimEventHandler final : public Component {
public:
    static void Describe(TypeBuilder<AnimEventHandler>& type);

    /// The callback runs once, on the next such event.
    void RegisterEvent(const std::string& event, std::function<void()> callback);
    void SendEvent(const std::string& event);

private:
    std::map<std::string, std::vector<std::function<void()>>> m_Events;
};

}  // namespace VEXO::Castellune
