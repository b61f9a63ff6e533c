// What is shown only in battles.
#pragma once

#include <string>

#include "shell/views/View.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace VEXO::Castellune {

class CameraSystem;

/// The border that frames the screen during a battle.
class BattleView final : public View {
public:
    static void Describe(TypeBuilder<BattleView>& type);
};

/// Both its machines have the triggers "Show" and "Hide", and start out hidden.
class BattleFlagView final : public View {
public:
    static void Describe(TypeBuilder<BattleFlagView>& type);

    const std::string& Title() const { return title; }
    void SetTitle(std::string value);

private:
    void OnStart() override {}
    void OnAnimateVisible(bool value) override;

    Handle<TextMesh> titleText;
    Handle<Animator> bannerAnimator;
    Handle<Animator> flagAnimator;
    std::string title;
};

/// Makes a marker pulse for as long as it is enabled.
class BattleSelectorView final : public Component {
public:
    static void Describe(TypeBuilder<BattleSelectorView>& type);

    static bool Condition() { return true; }

private:
    void OnEnabled() override;
    void OnDisabled() override { StopAllRoutines(); }

    Handle<SpriteRenderer> body;
};

/// What a piece says: check, mate or stalemate. Its balloon opens to the right of where it stands, or to the left where
/// only that side is clear of the screen's rim and buttons.
class ChessPieceBubble final : public Component {
public:
    static void Describe(TypeBuilder<ChessPieceBubble>& type);

    const std::string& Title() const;
    /// The balloon widens to fit the text at its full size, so that no word reads smaller than the others.
    void SetTitle(std::string text);

    /// Stands there and opens to the side that the main camera shows clear.
    void PlaceAt(Vec3 anchor);
    bool OpensLeft() const { return opensLeft; }

private:
    /// Where the balloon lies in the world once the bubble has popped up to its full size.
    Rect BalloonArea() const;
    /// Turns the layout of the balloon and what it holds over to the other side of the anchor; the pictures and the
    /// text read as before.
    void Turn();
    void ChooseSide();
    void FitBalloon();

    Handle<CameraSystem> cameraSystem;
    Handle<TextMesh> m_TextMesh;
    /// A child of the bubble's object; its own children are the tail, the sign and the text.
    Handle<SpriteRenderer> balloon;
    bool opensLeft = false;
    bool placed = false;
    /// How much wider than the template's the balloon and the text's box are.
    float widened = 0.0F;
};

}  // namespace VEXO::Castellune
