/*
 * Builds whole gestures from the hand's single motions. At each start the shared base makes a
 * series, has the derived Compose fill it, and then starts, steps and ends it. The click loops
 * until its target is touched or gone, the drag carries an object with the finger, and the drawing
 * pulls a trail along a path. Compose reads positions and the hand's state once, so later changes
 * to them do not alter the planned steps.
 */
#include "guidance/gestures/HandGestures.h"

#include "engine/graphics/Camera.h"
#include "engine/renderers/ParticleSystem.h"
#include "guidance/gestures/HandActions.h"
#include "legacy/actions/ActionWait.h"
#include "legacy/touch/MultiTouchMgr.h"
#include "legacy/touch/Touchable.h"

using namespace engine;

namespace {

constexpr Vec3 InFrontOfTarget{0.0F, 0.0F, -1.0F};
constexpr Vec3 BehindFinger{0.0F, 0.0F, 0.1F};
constexpr float DepthFromCamera = 0.5F;
constexpr float PauseBeforeFingerMoves = 0.3F;

Vec3 InFrontOfCamera(Vec3 point)
{
    // Keeps x and y but replaces the depth: with the camera at z = -10, the point lands at z =
    // -9.5.
    return {point.x, point.y, Handle(Camera::Main())->transform().Position().z + DepthFromCamera};
}

}  // namespace

void ActionTutoGesture::StartAction()
{
    ActionTutobase::StartAction();
    // Made anew because Compose only appends; filling the old series again would double its steps.
    m_ActS = std::make_shared<ActionSerie>();
    Compose(*m_ActS);
    m_ActS->StartAction();
}

bool ActionTutoGesture::Update_LL()
{
    // A copy, since a callback in the series may start this action again.
    const auto series = m_ActS;
    return series && series->Update();
}

void ActionTutoGesture::EndAction()
{
    ActionTutobase::EndAction();
    if (m_ActS) {
        m_ActS->EndAction();
    }
}

ActionTutoClicTch::ActionTutoClicTch(SceneObject& hand, Touchable* target, float repeatTime, float speed, bool appear,
                                     bool disappear)
    : ActionTutoGesture(hand, speed), m_Tch(target), m_RepeatTime(repeatTime), m_Appear(appear), m_Disappear(disappear)
{
}

void ActionTutoClicTch::Compose(ActionSerie& series)
{
    // Leaves the series empty. Update_LL makes the same test and ends the action at its next step.
    if (!m_Tch) {
        return;
    }
    series.m_IsLooping = true;
    if (m_Appear) {
        Add<ActionTutoAD>(series, true);
    }
    Add<ActionTutoMove>(series, m_Tch->transform().Position() + InFrontOfTarget, m_Speed);
    Add<ActionTutoClic>(series);
    if (m_Disappear) {
        Add<ActionTutoAD>(series, false);
    }
    series.AddAction(std::make_shared<ActionWait>(m_RepeatTime));
}

bool ActionTutoClicTch::Update_LL()
{
    // The target may have no touch manager, in which case only its disappearance ends the gesture.
    if (!m_Tch || (m_Tch->TouchMgr() != nullptr && m_Tch == m_Tch->TouchMgr()->CurrentTouchable())) {
        return false;
    }
    // The answer of the series is dropped, since the target alone decides how long this lasts.
    ActionTutoGesture::Update_LL();
    return true;
}

void ActionTutoClicTch::EndAction()
{
    ActionTutoGesture::EndAction();
    // The loop can be cut off at any step, also while the hand is showing, so it is hidden here
    // too.
    if (m_Disappear) {
        m_TutoHand->SetInvisible();
    }
}

ActionTutoDragGo::ActionTutoDragGo(SceneObject& hand, SceneObject& goToDrag, std::vector<Vec3> points, float speed,
                                   bool fadeIn, bool fadeOut)
    : ActionTutoGesture(hand, speed),
      m_GoToDrag(&goToDrag),
      m_Lpos(std::move(points)),
      m_FadeIn(fadeIn),
      m_FadeOut(fadeOut)
{
}

void ActionTutoDragGo::Compose(ActionSerie& series)
{
    // The callback comes after the finger change, which lasts until the finger has settled, so it
    // runs with the finger fully down or up.
    const auto addFingerChange = [&](bool down, const std::function<void()>& callback) {
        series.AddAction(std::make_shared<ActionWait>(PauseBeforeFingerMoves));
        Add<ActionTutoClicDownUp>(series, down);
        if (callback) {
            series.AddAction(callback);
        }
    };

    if (m_FadeIn && !m_TutoHand->IsVisible()) {
        Add<ActionTutoAD>(series, true);
    }
    // A finger left down by an earlier gesture is lifted before the hand travels to the object.
    if (!m_TutoHand->IsUp()) {
        Add<ActionTutoClicDownUp>(series, false);
    }
    Add<ActionTutoMove>(series, InFrontOfCamera(m_GoToDrag->transform().Position() + m_DecalPos), m_Speed);
    addFingerChange(true, m_OnClickDown);
    for (const Vec3& point : m_Lpos) {
        // Only the moves between press and lift carry the object; the approach above leaves it in
        // place.
        Add<ActionTutoMove>(series, InFrontOfCamera(point), m_Speed)
            .OnUpdated.Add(this, &ActionTutoDragGo::CarryObject);
    }
    addFingerChange(false, m_OnClickUp);
    if (m_FadeOut) {
        Add<ActionTutoAD>(series, false);
    }
}

void ActionTutoDragGo::CarryObject()
{
    Transform& carried = m_GoToDrag->transform();
    // Keeps the object's own depth, as the hand travels at a depth taken from the camera.
    carried.SetPosition({Vec2(m_Finger->transform().Position()), carried.Position().z});
}

ActionTutoDraw::ActionTutoDraw(SceneObject& hand, std::vector<Vec3> points, float speed, bool appear, bool disappear,
                               SceneObject* trail)
    : ActionTutoGesture(hand, speed),
      m_LPnt(std::move(points)),
      m_Appear(appear),
      m_Disappear(disappear),
      m_Trail(trail)
{
    // Compose calls front() on the path. A single point is enough, and gives a press and a lift
    // with no stroke between.
    if (m_LPnt.empty()) {
        throw ArgumentError("A path to draw needs at least one point");
    }
}

void ActionTutoDraw::Compose(ActionSerie& series)
{
    // A run ended in the middle of a stroke leaves this true, which would drag the trail along
    // during the next approach.
    m_IsMoving = false;
    if (m_Trail) {
        m_Trail->transform().SetPosition(m_LPnt.front());
        // Cleared after the trail has been moved, so no particles remain from the last stroke or
        // from the jump.
        if (auto* particles = m_Trail->GetComponentInChildren<ParticleSystem>()) {
            particles->Clear();
        }
    }

    if (m_Appear) {
        Add<ActionTutoAD>(series, true);
    }
    Add<ActionTutoMove>(series, m_LPnt.front(), m_Speed);
    Add<ActionTutoClicDownUp>(series, true);
    series.AddAction([this] { m_IsMoving = true; });
    // Three points give two moves, from 0 to 1 and from 1 to 2. Each has a fixed start, so the
    // strokes join at the points.
    for (std::size_t index = 1; index < m_LPnt.size(); ++index) {
        Add<ActionTutoMove>(series, m_LPnt[index - 1], m_LPnt[index], m_Speed);
    }
    series.AddAction([this] { m_IsMoving = false; });
    Add<ActionTutoClicDownUp>(series, false);
    if (m_Disappear) {
        Add<ActionTutoAD>(series, false);
    }
}

bool ActionTutoDraw::Update_LL()
{
    // Runs before the series steps, so the trail takes the finger position that the previous step
    // left.
    if (m_IsMoving && m_Trail) {
        m_Trail->transform().SetPosition(m_Finger->transform().Position() + BehindFinger);
    }
    return ActionTutoGesture::Update_LL();
}
