/*
 * Turns moves and attacks into motion of the root, parameters of the state machine and promises.
 * Move and Attak wait on the promises of ComputeMove and ComputeAttak, which both start with
 * Prepare. A move is timed here by an action in loop mode, and otherwise carried by the machine's
 * StartAnim. An attack is a series of approach, strike and wait, while a "stomp" event squashes
 * the prey alongside it. OnUpdate drives the actions, so without it loop walks and attacks would
 * never end.
 */
#include "presentation/animators/ChessPieceAnimator.h"

#include "board/pieces/BoardPiece.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sorting.h"
#include "engine/reflection/TypeBuilder.h"
#include "legacy/actions/ActionDelegate.h"
#include "legacy/actions/ActionInterpolate.h"
#include "legacy/actions/ActionSerie.h"
#include "legacy/actions/ActionWait.h"
#include "presentation/animators/AnimEventHandler.h"
#include "presentation/animators/StateAnims.h"

namespace VEXO::Castellune {
namespace {

/// For one cell at speed 1. A longer walk takes the square root of its length times this.
constexpr float WalkDuration = 0.2F;
constexpr float StrikeSpeedFactor = 1.5F;
constexpr float StrikeDuration = 0.4F / StrikeSpeedFactor;
constexpr float StompDuration = 0.075F;
constexpr int StrikingOrder = 60;
constexpr int RestingOrder = 50;
constexpr const char* CellsParameter = "Cells";

/// How far from its prey a figure strikes: one cell, across its corner on a diagonal.
float ReachAlong(Vec3 heading)
{
    constexpr float Diagonal = 45.0F;
    constexpr float Tolerance = 2.0F;
    // The absolute values fold all headings into 0 to 90 degrees: (3, -3) gives 45 and a reach of
    // about 1.414, (0, 2) gives 90 and a reach of 1.
    const float slope = glm::degrees(std::atan2(std::abs(heading.y), std::abs(heading.x)));
    return std::abs(slope - Diagonal) < Tolerance ? std::numbers::sqrt2_v<float> : 1.0F;
}

}  // namespace

void ChessPieceAnimator::Describe(TypeBuilder<ChessPieceAnimator>& type)
{
    type.Base<BoardPieceAnimator>()
        .Field("m_AnimEvtHandler", &ChessPieceAnimator::m_AnimEvtHandler)
        .Field("m_MoveKey", &ChessPieceAnimator::m_MoveKey)
        .Field("m_AttackKey", &ChessPieceAnimator::m_AttackKey)
        .Field("m_LoopMode", &ChessPieceAnimator::m_LoopMode)
        .Field("rootTransform", &ChessPieceAnimator::rootTransform)
        .Field("animator", &ChessPieceAnimator::animator);
}

void ChessPieceAnimator::OnLoaded()
{
    FillFromChildren(m_AnimEvtHandler, *this);
    FillFromChildren(animator, *this);
    // A root that was set in the saved fields is kept; RefreshDependencies replaces it regardless.
    if (!rootTransform) {
        rootTransform = &DefaultRoot();
    }
}

void ChessPieceAnimator::RefreshDependencies()
{
    rootTransform = &DefaultRoot();
    animator = GetComponent<Animator>();
}

// With a parent, moves shift the parent while SetMirrored flips only this object, so the root's
// own scale is left alone.
Transform& ChessPieceAnimator::DefaultRoot() const
{
    return object().Parent() != nullptr ? object().Parent()->transform() : transform();
}

void ChessPieceAnimator::CheckDependencies()
{
    RequireLink(rootTransform, "rootTransform in ", *this);
    RequireLink(animator, "animator in ", *this);
}

void ChessPieceAnimator::OnUpdate()
{
    m_ActMgr.Update();
}

Routine ChessPieceAnimator::Move(Vec3 from, Vec3 to, float speed)
{
    const Promise arrived = ComputeMove(from, to, speed);
    while (!arrived.IsResolved()) {
        co_yield rootTransform->Position();
    }
}

Routine ChessPieceAnimator::Attak(Vec3 from, Vec3 to, Handle<BoardPiece> toAttak, float speed)
{
    const Promise struck = ComputeAttak(from, to, toAttak, speed);
    while (!struck.IsResolved()) {
        co_yield rootTransform->Position();
    }
}

Promise ChessPieceAnimator::ComputeMove(Vec3 from, Vec3 to, float speed)
{
    const Deferred arrived;
    Prepare(from, to, speed);
    if (m_LoopMode) {
        animator->SetBool(m_MoveKey, true);
        m_ActMgr.Add(ActMovePiece(from, to, arrived, speed));
    } else {
        animator->SetTrigger(m_MoveKey);
        // StartAnim receives the deferred and carries the figure; no action is queued here for
        // such a move.
        Handle(animator->GetBehaviour<StartAnim>())->Init(rootTransform, from, to, arrived);
    }
    // Kept for SetAnimatorActive, which has no other sign of a move outside loop mode.
    latestMove = arrived.GetPromise();
    return *latestMove;
}

void ChessPieceAnimator::Prepare(Vec3 from, Vec3 to, float speed)
{
    ComputeOrientation(from, to);
    // A figure that was frozen out of view would otherwise keep the whole turn waiting.
    ActiveAnimator(true);
    animator->SetFloat("Speed", speed);
    // A walk over several cells is a slide, which a machine may tell by this and give its own pose and sound.
    if (animator->HasParameter(CellsParameter)) {
        animator->SetFloat(CellsParameter, glm::distance(from, to));
    }
}

ActionPtr ChessPieceAnimator::ActMovePiece(Vec3 from, Vec3 to, const Deferred& arrived, float speed)
{
    // Four cells at speed 1 take 2 * 0.2 = 0.4 seconds, and half that at speed 2. `speed` must be
    // above zero.
    const float duration = std::sqrt(glm::distance(from, to)) * WalkDuration / speed;
    auto walk = std::make_shared<ActionInterpolateVec3>(InterpolateFct::Equations::Linear, from, to, duration);
    // The callback holds a plain pointer, as a shared one stored inside its own action would keep
    // that action alive for good.
    walk->m_UpdateValue.Add(this, [this, walk = walk.get()] { rootTransform->SetPosition(walk->GetValue()); });

    auto series = std::make_shared<ActionSerie>();
    series->AddAction(walk);
    series->AddAction([this, arrived] {
        animator->SetBool(m_MoveKey, false);
        arrived.Resolve();
    });
    return series;
}

Promise ChessPieceAnimator::ComputeAttak(Vec3 from, Vec3 to, Handle<BoardPiece> toAttak, float speed)
{
    const Deferred struck;
    Prepare(from, to, speed);
    auto series = std::make_shared<ActionSerie>();

    Vec3 strikeFrom = from;
    constexpr float RoundingSlack = 0.001F;
    // From (0, 0) to (3, 3) the reach is about 1.414, so the figure first walks to (2, 2). The
    // slack keeps a neighbour at exactly one reach from causing a tiny walk. Outside loop mode
    // there is no approach, and the strike covers the whole way.
    if (const float reach = ReachAlong(to - from); m_LoopMode && reach + RoundingSlack < glm::distance(from, to)) {
        strikeFrom = to - Normalized(to - from) * reach;
        // This runs Prepare again, so "Cells" ends up with the length of the approach. The walk is
        // an action of its own, and the series below waits for its promise.
        const Promise approach = ComputeMove(from, strikeFrom, speed);
        series->AddAction(ActionDelegate::CreateAct({}, [approach] { return !approach.IsResolved(); }));
    }
    series->AddAction([this, strikeFrom, to, toAttak, speed] { Strike(strikeFrom, to, toAttak, speed); });
    series->AddAction(std::make_shared<ActionWait>(StrikeDuration));
    series->AddAction([this, struck] {
        // A stomp that finished earlier may already have destroyed the group.
        if (sortingGroupAtk) {
            sortingGroupAtk->sortingOrder = RestingOrder;
        }
        struck.Resolve();
    });
    m_ActMgr.Add(series);
    return struck.GetPromise();
}

void ChessPieceAnimator::Strike(Vec3 from, Vec3 to, const Handle<BoardPiece>& toAttak, float speed)
{
    // The hunted rabbit is caught rather than squashed.
    if (toAttak && toAttak->object().name != "rabbit") {
        // Registered before the trigger, so that the event finds its listener. The handles are
        // tested when it fires, since the figure or the prey may be gone by then.
        m_AnimEvtHandler->RegisterEvent("stomp", [self = Handle(this), toAttak] {
            if (self) {
                self->StompPiece(toAttak);
            }
        });
    }
    animator->SetFloat("Speed", speed * StrikeSpeedFactor);
    animator->SetTrigger(m_AttackKey);
    // No deferred is passed: the timed series in ComputeAttak decides when the attack is over.
    Handle(animator->GetBehaviour<AttakAnim>())->Init(rootTransform, from, to, std::nullopt);

    sortingGroupAtk = GetComponent<SortingGroup>();
    // Remembers whether the group was added here, so that RestoreSorting removes an added one and
    // only resets one that was there before.
    sortingAtkDestroy = !sortingGroupAtk;
    if (sortingAtkDestroy) {
        sortingGroupAtk = &object().AddComponent<SortingGroup>();
    }
    sortingGroupAtk->sortingLayer = SortingLayer::Gameplay;
    sortingGroupPrecOrder = std::exchange(sortingGroupAtk->sortingOrder, StrikingOrder);
}

// Height falls from 1 to 0 with a quadratic ease, so halfway through the time it is still 0.75.
// The sorting is restored only once the piece is flat.
void ChessPieceAnimator::StompPiece(Handle<BoardPiece> piece)
{
    auto squash = std::make_shared<ActionInterpolate>(InterpolateFct::Equations::QuadEaseIn, 1.0F, 0.0F, StompDuration);
    squash->m_UpdateValue.Add(this, [piece, squash = squash.get()] {
        if (piece) {
            piece->transform().SetLocalScale({1.0F, squash->GetValue(), 1.0F});
        }
    });

    auto series = std::make_shared<ActionSerie>();
    series->AddAction(squash);
    series->AddAction([this] { RestoreSorting(); });
    m_ActMgr.Add(series);
}

void ChessPieceAnimator::RestoreSorting()
{
    if (sortingAtkDestroy) {
        Destroy(sortingGroupAtk);
    } else if (sortingGroupAtk) {
        sortingGroupAtk->sortingOrder = sortingGroupPrecOrder;
    }
}

// A straight vertical move counts as heading left here, and stays unmirrored.
void ChessPieceAnimator::ComputeOrientation(Vec3 from, Vec3 to)
{
    SetMirrored(to.x > from.x);
}

void ChessPieceAnimator::SetMirrored(bool mirrored)
{
    Vec3 scale = transform().LocalScale();
    // Starting from the absolute value keeps the size and makes repeated calls harmless: 0.8
    // becomes -0.8 and stays so until the figure turns.
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    transform().SetLocalScale(scale);
}

void ChessPieceAnimator::SetFlag(const std::string& parameter, bool value)
{
    if (animator->GetBool(parameter) != value) {
        animator->SetBool(parameter, value);
    }
}

void ChessPieceAnimator::SetAgressive(bool value)
{
    SetFlag("Threatening", value);
}

void ChessPieceAnimator::SetHappy(bool value)
{
    SetFlag("Happy", value);
}

void ChessPieceAnimator::SetSad(bool value)
{
    SetFlag("Sad", value);
}

void ChessPieceAnimator::SetAnimatorActive(bool active)
{
    // A request to switch off while busy is dropped, not remembered, so the caller has to ask
    // again later.
    const bool busy = m_ActMgr.GetNbAction() > 0 || (latestMove && !latestMove->IsResolved());
    if (active || !busy) {
        ActiveAnimator(active);
    }
}

void ChessPieceAnimator::ActiveAnimator(bool active)
{
    animator->SetEnabled(active);
}

}  // namespace VEXO::Castellune
