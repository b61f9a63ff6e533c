#include "presentation/animators/AnimEventHandler.h"

#include "engine/base/Log.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void AnimEventHandler::Describe(TypeBuilder<AnimEventHandler>& type)
{
    type.Base<Component>().Method("SendEvent", &AnimEventHandler::SendEvent);
}

void AnimEventHandler::RegisterEvent(const std::string& event, std::function<void()> callback)
{
    m_Events[event].push_back(std::move(callback));
}

void AnimEventHandler::SendEvent(const std::string& event)
{
    if (const auto entry = m_Events.extract(event)) {
        // Each runs only once, so one that fails must not cost the others their turn.
        for (const auto& callback : entry.mapped()) {
            Log::Guard(callback);
        }
    }
}

}  // namespace VEXO::Castellune
