/*
 * Turns changes of a component's enabled flag and requests for routines into calls on the current
 * runtime's life cycle and scheduler, using the component's own flags to skip calls that would
 * change nothing.
 */
#include "engine/objects/Component.h"

#include "engine/base/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/RuntimeParts.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>& type)
{
    type.Field("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Field("creationOrder", &Component::creationOrder);
}

void Component::SetEnabled(bool value)
{
    // Before creation the flag is only stored; the refresh that creates the component reads it
    // then.
    if (std::exchange(enabledFlag, value) != value && lifeCycle.created) {
        Runtime::Current().parts().lifeCycle.Refresh(*this);
    }
}

Task Component::Start(const Routine& routine)
{
    if (lifeCycle.destroying) {
        return {};
    }
    if (!owner->IsActiveInHierarchy()) {
        Log::Warning("A routine of " + TypeNameOf(*this) + " cannot start on the inactive object " + owner->Path());
        return {};
    }
    // Set before the scheduler runs the routine, so that a `StopAllRoutines` from within its first
    // stretch is not skipped.
    lifeCycle.hostsRoutines = true;
    return Runtime::Current().parts().scheduler.Start(*this, routine);
}

void Component::StopAllRoutines()
{
    if (std::exchange(lifeCycle.hostsRoutines, false)) {
        Runtime::Current().parts().scheduler.StopAllOf(*this);
    }
}

void detail::StartOn(Object& component, const Routine& routine)
{
    dynamic_cast<Component&>(component).Start(routine);
}

}  // namespace engine
