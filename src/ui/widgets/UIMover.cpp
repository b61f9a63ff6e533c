/*
 * Each update adds the frame's time to elapsed and sets the local x to a sine of it, between
 * -amplitude and +amplitude, leaving y and z alone.
 */
#include "ui/widgets/UIMover.h"

#include <cmath>

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace VEXO::Orchard::Demo {

void UIMover::Describe(TypeBuilder<UIMover>& type)
{
    type.Base<Component>()
        .Field("speed", &UIMover::speed)
        .Field("amplitude", &UIMover::amplitude)
        .Field("elapsed", &UIMover::elapsed);
}

void UIMover::OnUpdate()
{
    elapsed += Time::Delta();
    Vec3 position = transform().LocalPosition();
    // With the default speed a full swing takes 2 pi / 1.5, about 4.2 seconds.
    position.x = std::sin(elapsed * speed) * amplitude;
    transform().SetLocalPosition(position);
}

}  // namespace VEXO::Orchard::Demo
