/*
 * Shows, hides and counts one tray entry, and turns pointer events into drag gestures. SetState
 * and its two halves, SetVisible and SetAmount, either write the state at once or start a routine,
 * and fall back to writing at once where no routine can run. `visible` holds the target rather
 * than what is on screen, and `scaling` marks a scale animation that has not finished, so an
 * interrupted one can be picked up. The pointer handlers share `isDraging` and `hasExit`: a
 * gesture is reported only once both are set, and FinishDrag clears them together.
 */
#include "ui/tray/ChessPieceView.h"

#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/animators/ChessPieceAnimator.h"
#include "ui/counters/CounterView.h"
#include "ui/widgets/SpriteMasker.h"

namespace VEXO::Castellune {

namespace {

/// Brings an effect made in world units to the size of the entry.
constexpr float ParticleScale = 75.0F;

}  // namespace

void ChessPieceView::Describe(TypeBuilder<ChessPieceView>& type)
{
    type.Base<Component>()
        .Field("onClick", &ChessPieceView::onClick)
        .Field("pawnPrefab", &ChessPieceView::pawnPrefab)
        .Field("rookPrefab", &ChessPieceView::rookPrefab)
        .Field("knightPrefab", &ChessPieceView::knightPrefab)
        .Field("bishopPrefab", &ChessPieceView::bishopPrefab)
        .Field("queenPrefab", &ChessPieceView::queenPrefab)
        .Field("kingPrefab", &ChessPieceView::kingPrefab)
        .Field("root", &ChessPieceView::root)
        .Field("counter", &ChessPieceView::counter)
        .Field("pieceAnimatorRoot", &ChessPieceView::pieceAnimatorRoot)
        .Field("pieceAnimator", &ChessPieceView::pieceAnimator)
        .Field("spriteMasker", &ChessPieceView::spriteMasker)
        .Field("pieceID", &ChessPieceView::pieceID)
        .Field("amount", &ChessPieceView::amount)
        .Field("visible", &ChessPieceView::visible)
        .Field("visibleParticles", &ChessPieceView::visibleParticles)
        .Field("visibleTime", &ChessPieceView::visibleTime)
        .Field("visibleEase", &ChessPieceView::visibleEase)
        .Field("pieceAnimatorPositionOffset", &ChessPieceView::pieceAnimatorPositionOffset)
        .Field("pieceAnimatorScaleFactor", &ChessPieceView::pieceAnimatorScaleFactor)
        .Field("visibleDebug", &ChessPieceView::visibleDebug)
        .Method("SetState", &ChessPieceView::SetState);
}

void ChessPieceView::SetState(bool show, int count, bool animated)
{
    // PrepareAnimation switches the root on even when it returns false. The immediate path below
    // then puts the root's active state right through SetVisible.
    if (animated && PrepareAnimation()) {
        Start(AnimateState(show, count));
        return;
    }
    SetVisible(show);
    SetAmount(count);
}

void ChessPieceView::SetAmount(int count, bool animated)
{
    amount = count;
    // This comes before the hierarchy check, so a counter that was hidden at 0 is switched on
    // first and can animate its way to 1.
    counter->object().SetActive(amount > 0);
    if (animated && counter->object().IsActiveInHierarchy()) {
        counter->StopAllRoutines();
        counter->Start(counter->UpdateCounterAnimation(amount, Color::White()));
    } else {
        counter->SetCount(amount);
    }
}

void ChessPieceView::SetVisible(bool show, bool animated)
{
    if (animated && PrepareAnimation()) {
        Start(AnimateVisibility(show));
        return;
    }
    visible = show;
    root->object().SetActive(visible);
    // The scale is set along with the active flag because an animation stopped halfway may have
    // left it at, say, 0.4.
    root->SetLocalScale(Vec3(visible ? 1.0F : 0.0F));
    ForceLayout();
}

void ChessPieceView::ForceLayout()
{
    if (const auto* rect = GetComponent<RectTransform>(); rect != nullptr && rect->ParentRect() != nullptr) {
        rect->ParentRect()->ForceLayout();
    }
}

void ChessPieceView::Refresh()
{
    // Both setters receive their own stored values, which pushes the fields out to the counter and
    // the root without changing them.
    SetAmount(amount);
    SetVisible(visible);
}

bool ChessPieceView::PrepareAnimation()
{
    root->object().SetActive(true);
    // One routine at a time may drive the root's scale. Stopping one in the middle of its scaling
    // leaves `scaling` true, which AnimateVisibility relies on.
    StopAllRoutines();
    return object().IsActiveInHierarchy();
}

Routine ChessPieceView::AnimateState(bool show, int count)
{
    co_await AnimateVisibility(show);
    if (count > 0) {
        SetAmount(count, true);
    }
}

Routine ChessPieceView::AnimateVisibility(bool show)
{
    // With `scaling` still set, a request for the state already stored is not skipped: an entry
    // stopped at scale 0.4 on its way in still goes on to 1.
    if (visible != show || scaling) {
        // The target is stored before the wait, so that calls made during the animation compare
        // with where the entry is heading. The scale starts from its current value, so a reversal
        // at 0.4 runs from 0.4 to 0 without a jump.
        visible = show;
        scaling = true;
        co_await AnimationUtils::Scale(root, root->LocalScale().x, show ? 1.0F : 0.0F, visibleTime, visibleEase);
        scaling = false;
        if (show && visibleParticles) {
            Sparkle();
        }
    }
    // The state may have been set at once meanwhile.
    if (!visible || !show) {
        SetVisible(visible);
    }
}

void ChessPieceView::Sparkle()
{
    Transform& particles = Instantiate(visibleParticles, &object()).transform();
    particles.SetLocalScale(Vec3(ParticleScale));
    particles.SetLocalPosition(Vec3(0.0F));
}

void ChessPieceView::OnPointerDown(const PointerEvent& event)
{
    // A drag whose end was not reported is closed first, so listeners get its onEndDrag before the
    // new onPointerDown.
    FinishDrag(event.worldPosition);
    onPointerDown.Raise(*this, event.worldPosition);
}

void ChessPieceView::OnBeginDrag(const PointerEvent& event)
{
    // Set before the call below, because OnPointerExit ignores an exit outside a drag.
    isDraging = true;
    // A quick finger has left the entry before its move counts as a drag.
    if (!event.hit || !event.hit->IsWithin(object())) {
        OnPointerExit(event);
    }
}

void ChessPieceView::OnPointerExit(const PointerEvent& event)
{
    // `hasExit` lets onBeginDrag through once per drag, even if the pointer comes back and leaves
    // again.
    if (isDraging && !hasExit) {
        hasExit = true;
        onBeginDrag.Raise(*this, event.worldPosition);
    }
}

void ChessPieceView::OnDrag(const PointerEvent& event)
{
    if (isDraging && hasExit) {
        onDrag.Raise(*this, event.worldPosition);
    }
}

void ChessPieceView::OnEndDrag(const PointerEvent& event)
{
    // Also after a drag that stayed inside: the lifted finger is about to leave, which must not begin another.
    FinishDrag(event.worldPosition);
}

void ChessPieceView::OnPointerClick(const PointerEvent& /*event*/)
{
    onClick.Raise();
}

void ChessPieceView::FinishDrag(Vec3 position)
{
    // The flags are read and cleared before the event is raised, so a listener finds the drag
    // already over and a second call raises nothing.
    const bool wasOutside = isDraging && hasExit;
    isDraging = false;
    hasExit = false;
    if (wasOutside) {
        onEndDrag.Raise(*this, position);
    }
}

void ChessPieceView::CheckDependencies()
{
    RequireLink(counter, "counter not found in ", *this);
    RequireLink(pieceAnimatorRoot, "pieceAnimatorRoot not found in ", *this);
    RequireLink(spriteMasker, "spriteMasker not found in ", *this);
    RequireLink(pieceAnimator, "pieceAnimator not found in ", *this);
}

void ChessPieceView::OnCreated()
{
    // Refresh uses the counter, so the links are checked before it.
    CheckDependencies();
    Refresh();
}

void ChessPieceView::OnUpdate()
{
    if (visibleDebug) {
        visibleDebug = false;
        SetState(!visible, amount + 1, true);
    }
}

}  // namespace VEXO::Castellune
