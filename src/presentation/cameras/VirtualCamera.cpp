/*
 * Wraps a rig camera with activation events, triggers and an optional ride on a dolly cart. While
 * enabled it is registered with the camera system, which calls `UpdateTriggering` on each
 * registered camera and then switches those with triggers through `SetActive`. In `CinematicDolly`
 * mode, activation starts a routine that runs the cart, zooms along the track and finally
 * deactivates the camera again.
 */
#include "presentation/cameras/VirtualCamera.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/rig/Dolly.h"
#include "engine/rig/RigCamera.h"
#include "presentation/cameras/CameraSystem.h"

namespace VEXO::Castellune {

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type)
{
    type.Base<Component>()
        .Inject(&VirtualCamera::cameraSystem)
        .Field("onActivated", &VirtualCamera::onActivated)
        .Field("onDeactivated", &VirtualCamera::onDeactivated)
        .Field("rigCamera", &VirtualCamera::rigCamera)
        .Field("frameMode", &VirtualCamera::frameMode)
        .Field("triggerMode", &VirtualCamera::triggerMode)
        .Field("triggerMultiplicity", &VirtualCamera::triggerMultiplicity)
        .Field("dollyCart", &VirtualCamera::dollyCart)
        .Property("triggerCount", &VirtualCamera::triggerCount)
        .Property("triggered", &VirtualCamera::Triggered)
        .Property("isActive", &VirtualCamera::IsActive)
        .Method("SetActive", &VirtualCamera::SetActive);
}

// Found this early because a battle or a trigger may set the camera up before it has been created.
void VirtualCamera::OnLoaded()
{
    // A rig camera that is already linked, perhaps on another object, is kept.
    if (!rigCamera) {
        rigCamera = GetComponent<RigCamera>();
    }
}

void VirtualCamera::OnCreated()
{
    // Repeated in case the rig camera was not there to be found at load; the check below needs the
    // result.
    OnLoaded();
    RequireLink(rigCamera, "no rig camera found in ", *this);
    const auto found = object().GetComponents<VirtualCameraTrigger>();
    triggers.assign(found.begin(), found.end());
    EnableCinematicMode();
}

void VirtualCamera::OnEnabled()
{
    cameraSystem->Add(*this);
}

void VirtualCamera::OnDisabled()
{
    if (cameraSystem) {
        cameraSystem->Remove(*this);
    }
    DisableCinematicMode();
}

bool VirtualCamera::IsActive() const
{
    return rigCamera->IsEnabled();
}

// Listeners to either event find the camera inactive: `onActivated` is raised before the rig
// camera is enabled, `onDeactivated` after it is disabled. Asking for the state it already has
// raises nothing and doesn't restart the ride.
void VirtualCamera::SetActive(bool active)
{
    if (active == IsActive()) {
        return;
    }
    if (active) {
        onActivated.Raise(this);
    }
    rigCamera->SetEnabled(active);
    SetPriority(active ? ActivePriority : InactivePriority);
    if (!active) {
        onDeactivated.Raise(this);
    } else if (frameMode == VirtualCameraFrameMode::CinematicDolly) {
        Start(Cinematic());
    }
}

int VirtualCamera::Priority() const
{
    return rigCamera->priority;
}

void VirtualCamera::SetPriority(int priority)
{
    rigCamera->priority = priority;
}

float VirtualCamera::OrthographicSize() const
{
    return rigCamera->orthographicSize;
}

void VirtualCamera::SetOrthographicSize(float size)
{
    rigCamera->orthographicSize = size;
}

Transform* VirtualCamera::Follow() const
{
    return rigCamera ? rigCamera->follow.get() : nullptr;
}

void VirtualCamera::SetFollow(Transform* target)
{
    rigCamera->follow = target;
}

// The body is what makes the view move: following and riding add one if it is missing, and fixing
// removes it. `FollowFraming` also leaves the lens size alone when there is none.
void VirtualCamera::SetFrameMode(VirtualCameraFrameMode mode)
{
    auto* body = rigCamera->GetComponent<FramingBody>();
    switch (mode) {
        case VirtualCameraFrameMode::Follow:
        case VirtualCameraFrameMode::CinematicDolly:
            frameMode = mode;
            if (body == nullptr) {
                rigCamera->object().AddComponent<FramingBody>();
            }
            break;
        case VirtualCameraFrameMode::Fix:
            frameMode = mode;
            DestroyNow(body);
            break;
    }
}

void VirtualCamera::UpdateTriggering(Vec3 target)
{
    const DollyCart* cart = CinematicCart();
    // Triggers rest while the cart rides, so they can't cut the ride short. Once the count reaches
    // `triggerMultiplicity` they are not asked again, and `triggered` keeps its last value.
    if (triggerCount >= triggerMultiplicity || (cart != nullptr && cart->IsEnabled())) {
        return;
    }
    const bool before = triggered;
    if (!triggers.empty()) {
        triggered = AskTriggers(target);
    }
    // Only a change from false to true counts. With a multiplicity of 2, the answers true, false,
    // true use up both, starting from a count of 0.
    if (triggered && !before) {
        ++triggerCount;
    }
    // On the first call that gets this far, the old value is made the opposite of the new one, so
    // the two differ whatever the triggers answered.
    if (std::exchange(triggeredFirst, false)) {
        triggeredOld = !triggered;
    }
}

// All are asked, whatever the mode: some keep their answer, or act on it.
bool VirtualCamera::AskTriggers(Vec3 target) const
{
    // With two of three triggers firing, `One` holds while `All` and `None` don't. A trigger that
    // no longer exists counts as not firing but still adds to the size that `All` compares with.
    const auto firing = std::ranges::count_if(triggers, [&](const Handle<VirtualCameraTrigger>& trigger) {
        return trigger && trigger->UpdateTrigger(target);
    });
    switch (triggerMode) {
        case VirtualCameraTriggerMode::All:
            return firing == std::ssize(triggers);
        case VirtualCameraTriggerMode::One:
            return firing > 0;
        case VirtualCameraTriggerMode::None:
            return firing == 0;
    }
    return triggered;
}

// Looked up on the follow target once and then kept, so a later `SetFollow` doesn't change a cart
// already found. `CameraSystem` hands its target only to cameras in `Follow` mode; a dolly camera
// keeps its own.
DollyCart* VirtualCamera::Cart()
{
    if (!dollyCart && Follow() != nullptr) {
        dollyCart = Follow()->GetComponent<DollyCart>();
    }
    return dollyCart;
}

DollyCart* VirtualCamera::CinematicCart()
{
    // Null in the other modes, so that their callers leave a cart on the follow target alone.
    return frameMode == VirtualCameraFrameMode::CinematicDolly ? Cart() : nullptr;
}

// Despite the name, this stops the cart, which then waits until `Cinematic` sets it going.
void VirtualCamera::EnableCinematicMode()
{
    if (DollyCart* cart = CinematicCart()) {
        cart->SetEnabled(false);
    }
}

void VirtualCamera::DisableCinematicMode()
{
    // Only a running cart is rewound; one that has already stopped stays where it is.
    if (DollyCart* cart = CinematicCart(); cart != nullptr && cart->IsEnabled()) {
        cart->SetPosition(0.0F);
        cart->SetEnabled(false);
    }
}

Routine VirtualCamera::Cinematic()
{
    constexpr float HeadStart = 0.1F;
    constexpr float ZoomStep = 0.05F;

    const Handle cart = Cart();
    if (!cart) {
        throw InvalidOperationError("no dolly cart found on follow target");
    }
    // Taken before the ride, so the track's offsets don't add up from frame to frame: with a base
    // of 5 and a track z of 1.5, the size heads for 6.5.
    const float baseSize = OrthographicSize();
    cart->SetPosition(0.0F);
    cart->SetEnabled(true);
    float reached = cart->Position();
    co_await Seconds(HeadStart);

    // The ride ends when something disables the cart or when its position falls, as from 9.8 to
    // 0.2 on a wrap to the start. A cart that merely stands still doesn't end it.
    while (cart->IsEnabled() && cart->Position() >= reached) {
        reached = cart->Position();
        SetOrthographicSize(SmoothStep(OrthographicSize(), baseSize + cart->track->Evaluate(reached).z, ZoomStep));
        co_await NextFrame{};
    }
    // The cart stops before the camera is switched off, so listeners to `onDeactivated` find it at
    // rest, and `UpdateTriggering` is no longer held back by it.
    cart->SetEnabled(false);
    SetActive(false);
}

}  // namespace VEXO::Castellune
