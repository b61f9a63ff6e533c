/*
 * Implements session phases outside the rulers, timed in beats. The free-movement controller shows
 * the drawn objects in set-up, takes one touch per pass to select or move an object, and hides
 * them all in set-down. It remembers the session from its latest pass so that the per-frame update
 * can pause it, and forgets it in set-down.
 */
#include "board/session/FreeMovementController.h"

#include "engine/input/Input.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "presentation/cameras/CameraSystem.h"
#include "presentation/renderers/BoardObjectRenderer.h"
#include "presentation/renderers/BoardRenderer.h"

namespace VEXO::Castellune {
namespace {

constexpr float Beat = 1.0F;

void SetObjectsAlpha(const BoardRenderer& renderer, float alpha)
{
    for (BoardObjectRenderer* drawn : renderer.GetObjectRenderers()) {
        drawn->SetAlpha(alpha);
    }
}

Routine Select(Handle<BoardObjectRenderer> drawn)
{
    constexpr float Interval = 0.1F;
    // Ends on 1, so a blink that runs its full 0.4 seconds leaves the object visible.
    for (const float alpha : std::array{0.0F, 1.0F, 0.0F, 1.0F}) {
        drawn->SetAlpha(alpha);
        co_await Seconds(Interval);
    }
}

/// Follows a critically damped spring that starts at rest.
Routine Move(Handle<Transform> moved, Vec3 to, float smoothingTime)
{
    // The start offset is taken once and each position is computed from the total elapsed time, so
    // errors do not build up from frame to frame. With a smoothing time of 1, the phase after one
    // second is 2 and (1 + 2) * exp(-2), about 41% of the distance, is still left.
    const Vec3 offset = moved->Position() - to;
    for (float elapsed = 0.0F; moved && !Approximately(moved->Position(), to);) {
        elapsed += Time::Delta();
        const float phase = 2.0F * elapsed / smoothingTime;
        moved->SetPosition(to + offset * (1.0F + phase) * std::exp(-phase));
        co_await NextFrame{};
    }
}

}  // namespace

void PhaseController::Describe(TypeBuilder<PhaseController>& type)
{
    type.Base<Component>().Inject(&PhaseController::cameraSystem).Field("maxTurns", &PhaseController::maxTurns);
}

Routine PhaseController::SetUp(Handle<Board>, Handle<BoardRenderer>)
{
    co_await Seconds(Beat);
}

Routine PhaseController::SetDown(Handle<Board>, Handle<BoardRenderer>)
{
    co_await Seconds(Beat);
}

void FreeMovementController::Describe(TypeBuilder<FreeMovementController>& type)
{
    type.Base<PhaseController>();
}

Routine FreeMovementController::SetUp(Handle<Board>, Handle<BoardRenderer> renderer)
{
    turns = 0;
    SetObjectsAlpha(*renderer, 1.0F);
    co_await Seconds(2.0F * Beat);
    SetObjectsAlpha(*renderer, 1.0F);
    co_await Seconds(Beat);
}

Routine FreeMovementController::Play(Handle<IPlaySession> playing, Handle<Board>, Handle<BoardRenderer> renderer)
{
    session = playing;
    // With maxTurns at 10, ten passes are played and the eleventh ends the session, leaving its
    // touch in the queue.
    if (turns >= maxTurns) {
        session->SetDownPlaySession();
        co_return;
    }
    // The queue must hold a touch here: at() throws on an empty one.
    const Vec3 position = session->Moves().at(0);
    session->Moves().pop_front();

    const Handle touched = renderer->GetObjectRenderer(position, false);
    // A tap on an object while one is selected, or on open ground while none is, does nothing but
    // use up a turn.
    if (touched && !selected) {
        selected = touched;
        animation = Start(Select(selected));
        cameraSystem->SetFollow(&selected->transform());
    } else if (!touched && selected) {
        // The running task may be an earlier move, which would go on writing the position against
        // the new one.
        animation.Stop();
        // A blink that is cut short must not leave the object invisible.
        selected->SetAlpha(1.0F);
        animation = Start(Move(&selected->transform(), position, Beat));
        co_await Seconds(Beat);
    }
    ++turns;
}

Routine FreeMovementController::SetDown(Handle<Board>, Handle<BoardRenderer> renderer)
{
    session = nullptr;
    SetObjectsAlpha(*renderer, 0.0F);
    co_await Seconds(Beat);
}

void FreeMovementController::OnUpdate()
{
    // There is no session before the first pass or after set-down, and the key then does nothing.
    if (!session || !GetInput().WentUp(Key::P)) {
        return;
    }
    if (session->Paused()) {
        session->ResumePlaySession();
    } else {
        session->PausePlaySession();
    }
}

void ItemCapture::Describe(TypeBuilder<ItemCapture>& type)
{
    type.Base<PhaseController>();
}

Routine ItemCapture::Play(Handle<IPlaySession>, Handle<Board>, Handle<BoardRenderer>)
{
    // Neither takes a touch nor counts a turn, so maxTurns has no effect here.
    co_await NextFrame{};
}

void AgentController::Describe(TypeBuilder<AgentController>& type)
{
    type.Base<PhaseController>();
}

Routine AgentController::Play(Handle<IPlaySession>, Handle<Board>, Handle<BoardRenderer>)
{
    co_await Seconds(Beat);
}

}  // namespace VEXO::Castellune
