// One entry of the tray: a living figure, and how many of its kind the child has.
#pragma once

#include <string>

#include "core/easing/Ease.h"
#include "core/objects/IDependencies.h"
#include "engine/events/BoundEvent.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class ParticleSystem;
}

namespace VEXO {
class CounterView;
}

namespace VEXO::Castellune {

class ChessPieceAnimator;
class SpriteMasker;

/// It goes on an object that stays active, and so keeps a place to fly to; what appears and disappears is its `root`.
class ChessPieceView final : public Component,
                             public IDependencies,
                             public IPointerDownHandler,
                             public IPointerExitHandler,
                             public IPointerClickHandler,
                             public IDragHandler {
public:
    /// With the pointer's world position.
    using Gesture = Event<ChessPieceView&, Vec3>;

    static void Describe(TypeBuilder<ChessPieceView>& type);

    const std::string& PieceID() const { return pieceID; }
    int Amount() const { return amount; }
    bool Visible() const { return visible; }
    float VisibleTime() const { return visibleTime; }
    void SetVisibleTime(float seconds) { visibleTime = seconds; }
    const Handle<Transform>& Root() const { return root; }
    const Handle<ChessPieceAnimator>& PieceAnimator() const { return pieceAnimator; }
    const Handle<Transform>& PieceAnimatorRoot() const { return pieceAnimatorRoot; }
    const Handle<SpriteMasker>& GetSpriteMasker() const { return spriteMasker; }
    Vec3 PieceAnimatorPositionOffset() const { return pieceAnimatorPositionOffset; }
    float PieceAnimatorScaleFactor() const { return pieceAnimatorScaleFactor; }

    /// Animated, the counter follows once the entry has appeared, and an amount of 0 leaves it as it is.
    void SetState(bool show, int count, bool animated);
    void SetAmount(int count, bool animated = false);
    void SetVisible(bool show, bool animated = false);
    /// Lays the tray out at once, so that the entry's position can be read.
    void ForceLayout();
    void Refresh();

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void CheckDependencies() override;
    void RefreshDependencies() override {}

    BoundEvent<> onClick;
    Gesture onPointerDown;
    /// These three tell only of a drag that has left the entry.
    Gesture onBeginDrag;
    Gesture onDrag;
    Gesture onEndDrag;

    /// A switch for trying the animations: the next frame toggles the entry and adds one.
    bool visibleDebug = false;

private:
    void OnCreated() override;
    void OnUpdate() override;

    void FinishDrag(Vec3 position);
    /// False when the tray is switched off, where nothing can run.
    bool PrepareAnimation();
    Routine AnimateState(bool show, int count);
    Routine AnimateVisibility(bool show);
    void Sparkle();

    Handle<ChessPieceAnimator> pawnPrefab;
    Handle<ChessPieceAnimator> rookPrefab;
    Handle<ChessPieceAnimator> knightPrefab;
    Handle<ChessPieceAnimator> bishopPrefab;
    Handle<ChessPieceAnimator> queenPrefab;
    Handle<ChessPieceAnimator> kingPrefab;
    Handle<Transform> root;
    Handle<CounterView> counter;
    Handle<Transform> pieceAnimatorRoot;
    Handle<ChessPieceAnimator> pieceAnimator;
    Handle<SpriteMasker> spriteMasker;
    std::string pieceID;
    int amount = 0;
    bool visible = false;
    Handle<ParticleSystem> visibleParticles;
    float visibleTime = 1.0F;
    Ease visibleEase = Ease::ExpoIn;
    Vec3 pieceAnimatorPositionOffset{0.0F};
    float pieceAnimatorScaleFactor = 1.0F;

    /// Still set after an appearance or disappearance was cut short, which the next one then completes.
    bool scaling = false;
    bool isDraging = false;
    bool hasExit = false;
};

}  // namespace VEXO::Castellune
