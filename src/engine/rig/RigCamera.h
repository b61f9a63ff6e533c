// The shots among which a `CameraBrain` chooses. They draw nothing themselves.
#pragma once

#include <vector>

#include "engine/graphics/Camera.h"

namespace engine {

class Collider2D;

/// What is left of the way to a goal after this frame, for an easing that makes up all but a hundredth of it in
/// `damping` seconds; 0, straight there, for no damping.
float DampedShareLeft(float damping);

/// A place to look from, which is its object's, and a lens. It is on offer while it is enabled.
class RigCamera final : public Component {
public:
    static constexpr int DefaultPriority = 10;

    static void Describe(TypeBuilder<RigCamera>& type);

    /// The enabled ones, in the order in which they were enabled.
    static const std::vector<Handle<RigCamera>>& Enabled();

    int priority = DefaultPriority;
    float orthographicSize = Camera::DefaultSize;
    /// What a `FramingBody` beside this component keeps in view.
    Handle<Transform> follow;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Moves the `RigCamera` on its object after that camera's follow target.
class FramingBody final : public Component {
public:
    static void Describe(TypeBuilder<FramingBody>& type);

    /// Goes straight there when not `damped`, and also when the camera had no target before.
    void Frame(const RigCamera& camera, bool damped);
    /// Where the view comes to rest if the camera's target stays where it is; where it is now without a target.
    Vec2 Rest(const RigCamera& camera) const;

    /// From the target to the middle of the view.
    Vec2 offset;
    /// The size of the area in which the target moves without the camera.
    Vec2 deadZone;
    /// Seconds in which the camera makes up all but a hundredth of its way.
    float damping = 1.0F;
    /// When set, the view stays inside its bounds; it is centred on them along an axis on which it is larger.
    Handle<Collider2D> confiner;

private:
    Vec2 Goal(Vec2 target, float orthographicSize) const;
    Vec2 Confined(Vec2 centre, float orthographicSize) const;

    Handle<Transform> framed;
};

}  // namespace engine
