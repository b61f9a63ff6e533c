// The game's side of a rig camera: when it is shown, and what it looks at.
#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/events/BoundEvent.h"
#include "presentation/cameras/VirtualCameraTrigger.h"

namespace engine {
class DollyCart;
class RigCamera;
}  // namespace engine

namespace VEXO::Castellune {

class CameraSystem;
class VirtualCamera;

/// `Follow` follows the camera system's target. `CinematicDolly` follows a cart once around its track when activated.
enum class VirtualCameraFrameMode { Fix, Follow, CinematicDolly };
constexpr std::string_view EnumNames(VirtualCameraFrameMode)
{
    return "Fix Follow CinematicDolly";
}

/// How many of a camera's triggers must fire.
enum class VirtualCameraTriggerMode { All, One, None };
constexpr std::string_view EnumNames(VirtualCameraTriggerMode)
{
    return "All One None";
}

using VirtualCameraEvent = BoundEvent<Handle<VirtualCamera>>;

/// It sits beside a `RigCamera`, and so do its triggers.
class VirtualCamera final : public Component {
public:
    static constexpr int ActivePriority = 11;
    static constexpr int InactivePriority = 10;

    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// Whether it is on offer to the brain, which shows one of those that are.
    bool IsActive() const;
    /// Acts only on a change.
    void SetActive(bool active);

    int Priority() const;
    void SetPriority(int priority);
    float OrthographicSize() const;
    void SetOrthographicSize(float size);
    Transform* Follow() const;
    void SetFollow(Transform* target);
    VirtualCameraFrameMode FrameMode() const { return frameMode; }
    /// Also adds or removes the body that moves the camera after its target.
    void SetFrameMode(VirtualCameraFrameMode mode);

    VirtualCameraTriggerMode TriggerMode() const { return triggerMode; }
    void SetTriggerMode(VirtualCameraTriggerMode mode) { triggerMode = mode; }
    const std::vector<Handle<VirtualCameraTrigger>>& Triggers() const { return triggers; }
    bool Triggered() const { return triggered; }
    /// The change within this frame. The first evaluation always counts as one.
    bool TriggeredUp() const { return triggered && !triggeredOld; }
    bool TriggeredDown() const { return !triggered && triggeredOld; }
    /// Changes nothing once the camera has been triggered `triggerMultiplicity` times, nor during its cinematic.
    void UpdateTriggering(Vec3 target);

    /// The one on the follow target, unless content names another.
    DollyCart* Cart();
    /// Makes the cart wait for the activation.
    void EnableCinematicMode();
    /// Stops a running cart, and takes it back to the start.
    void DisableCinematicMode();
    /// Runs until the cart has gone round, then switches the camera off. The z of the track adds to the lens's size.
    Routine Cinematic();

    VirtualCameraEvent onActivated;
    VirtualCameraEvent onDeactivated;

private:
    void OnLoaded() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override { triggeredOld = triggered; }

    /// Null outside `CinematicDolly` mode.
    DollyCart* CinematicCart();
    bool AskTriggers(Vec3 target) const;

    Handle<CameraSystem> cameraSystem;
    Handle<RigCamera> rigCamera;
    VirtualCameraFrameMode frameMode = VirtualCameraFrameMode::Fix;
    VirtualCameraTriggerMode triggerMode = VirtualCameraTriggerMode::All;
    int triggerMultiplicity = std::numeric_limits<int>::max();
    Handle<DollyCart> dollyCart;

    std::vector<Handle<VirtualCameraTrigger>> triggers;
    int triggerCount = 0;
    bool triggeredFirst = true;
    bool triggered = false;
    bool triggeredOld = false;
};

}  // namespace VEXO::Castellune
