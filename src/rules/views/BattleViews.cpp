#include "rules/views/BattleViews.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/renderers/TextMesh.h"
#include "legacy/tweens/AnimationUtils.h"

namespace VEXO::Castellune {

void BattleView::Describe(TypeBuilder<BattleView>& type)
{
    type.Base<View>();
}

void BattleFlagView::Describe(TypeBuilder<BattleFlagView>& type)
{
    type.Base<View>()
        .Field("titleText", &BattleFlagView::titleText)
        .Field("bannerAnimator", &BattleFlagView::bannerAnimator)
        .Field("flagAnimator", &BattleFlagView::flagAnimator)
        .Property("Title", &BattleFlagView::Title, &BattleFlagView::SetTitle);
}

void BattleFlagView::SetTitle(std::string value)
{
    title = std::move(value);
    titleText->text = title;
}

void BattleFlagView::OnAnimateVisible(bool value)
{
    for (const auto& machine : {bannerAnimator, flagAnimator}) {
        machine->SetTrigger(value ? "Show" : "Hide");
    }
}

void BattleSelectorView::Describe(TypeBuilder<BattleSelectorView>& type)
{
    type.Base<Component>().Field("body", &BattleSelectorView::body);
}

void BattleSelectorView::OnEnabled()
{
    constexpr float Smallest = 0.05F;
    constexpr float Largest = 0.15F;
    constexpr float Period = 1.2F;
    Start(
        AnimationUtils::Bounce(&body->transform(), Smallest, Largest, Period, Ease::QuadOut, Ease::QuadIn, Condition));
}

void ChessPieceBubble::Describe(TypeBuilder<ChessPieceBubble>& type)
{
    type.Base<Component>().Field("m_TextMesh", &ChessPieceBubble::m_TextMesh);
}

void ChessPieceBubble::SetTitle(const std::string& text)
{
    m_TextMesh->text = text;
}

}  // namespace VEXO::Castellune
