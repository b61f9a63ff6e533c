// What is shown only in battles.
#pragma once

#include <string>

#include "shell/views/View.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace VEXO::Castellune {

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

/// What a piece says: check, mate or stalemate.
class ChessPieceBubble final : public Component {
public:
    static void Describe(TypeBuilder<ChessPieceBubble>& type);

    void SetTitle(const std::string& text);

private:
    Handle<TextMesh> m_TextMesh;
};

}  // namespace VEXO::Castellune
