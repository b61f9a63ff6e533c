/*
 * Shows the battle's flag, its pulsing marker and the speech bubble of a piece. The flag passes
 * showing and hiding on to two animators, and the marker runs a routine while enabled. The bubble
 * carries the most logic: its balloon is first fitted to the text, then laid on the side of the
 * anchor that the camera shows clear. Its layout is changed by steps relative to the present one,
 * so widened and opensLeft must always match where the parts really are.
 */
#include "rules/views/BattleViews.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/renderers/TextMesh.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/cameras/CameraSystem.h"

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
    // Both machines get the same trigger in the same call, so banner and flag move together.
    for (const auto& machine : {bannerAnimator, flagAnimator}) {
        machine->SetTrigger(value ? "Show" : "Hide");
    }
}

void BattleSelectorView::Describe(TypeBuilder<BattleSelectorView>& type)
{
    type.Base<Component>().Field("body", &BattleSelectorView::body);
}

// Condition is always true, so the bounce does not end by itself; OnDisabled stops it, and
// enabling again starts a new one.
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
    type.Base<Component>()
        .InjectOptional(&ChessPieceBubble::cameraSystem)
        .Field("m_TextMesh", &ChessPieceBubble::m_TextMesh)
        .Field("balloon", &ChessPieceBubble::balloon)
        .Property("opensLeft", &ChessPieceBubble::OpensLeft)
        .Property("title", &ChessPieceBubble::Title, &ChessPieceBubble::SetTitle);
}

const std::string& ChessPieceBubble::Title() const
{
    return m_TextMesh->text;
}

void ChessPieceBubble::SetTitle(std::string text)
{
    m_TextMesh->text = std::move(text);
    // The fitting comes before the choice of side, which depends on the balloon's width.
    if (balloon) {
        FitBalloon();
    }
    // A new language's word may be too wide for the side that was clear for the old one.
    if (placed) {
        ChooseSide();
    }
}

// Takes back the old widening and applies the new one in a single step. With a template 2 wide,
// widened by 0.5, a text of 3 gives a change of 1 - 0.5 = 0.5, and the box becomes 3. A text of
// 1.5 after that gives 0 - 1 = -1, and the box is back at 2, never narrower than the template.
void ChessPieceBubble::FitBalloon()
{
    const TextStyle style{.font = m_TextMesh->font, .size = m_TextMesh->fontSize, .wrap = false};
    const float templateWidth = m_TextMesh->boxSize.x - widened;
    const float change = std::max(0.0F, MeasureText(m_TextMesh->text, style).x - templateWidth) - widened;
    widened += change;
    m_TextMesh->boxSize.x += change;
    balloon->size.x += change;
    // The balloon grows away from the speaker; the tail and the sign stay by its head, and the text's inner edge with
    // them.
    const float outward = (opensLeft ? -change : change) / 2.0F;
    const auto shift = [](Transform& part, float by) { part.SetLocalPosition(part.LocalPosition() + Vec3(by, 0, 0)); };
    shift(balloon->transform(), outward);
    for (SceneObject* part : balloon->object().Children()) {
        if (part != &m_TextMesh->object()) {
            shift(part->transform(), -outward);
        }
    }
}

void ChessPieceBubble::PlaceAt(Vec3 anchor)
{
    transform().SetPosition(anchor);
    placed = true;
    ChooseSide();
}

void ChessPieceBubble::ChooseSide()
{
    if (!cameraSystem || !balloon) {
        return;
    }
    // Goes back to the right side first, so that each choice starts from the drawn layout and the
    // right wins when both sides are clear.
    if (opensLeft) {
        Turn();
    }
    if (cameraSystem->ShowsClear(BalloonArea())) {
        return;
    }
    Turn();
    // Where neither side is clear, the bubble keeps the side it was drawn for.
    if (!cameraSystem->ShowsClear(BalloonArea())) {
        Turn();
    }
}

// Adds the local position to the bubble's world position and applies only the balloon's own scale.
// The bubble's scale is left out, so the result is the same while it is still popping up.
Rect ChessPieceBubble::BalloonArea() const
{
    const Rect local = balloon->LocalBounds();
    const Transform& body = balloon->transform();
    const Vec2 scale(body.LocalScale());
    const Vec2 origin = Vec2(transform().Position()) + Vec2(body.LocalPosition());
    const Vec2 corner = origin + local.Min() * scale;
    const Vec2 opposite = origin + local.Max() * scale;
    // A negative scale would swap the corners, so they are sorted again.
    return Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite));
}

// Negates the local x of the balloon and of its direct children, so a part at 1.2 goes to -1.2.
// Scales stay as they are. A second call restores the layout, which ChooseSide relies on.
void ChessPieceBubble::Turn()
{
    const auto mirror = [](Transform& part) {
        const Vec3 position = part.LocalPosition();
        part.SetLocalPosition({-position.x, position.y, position.z});
    };
    Transform& body = balloon->transform();
    mirror(body);
    for (SceneObject* part : body.object().Children()) {
        mirror(part->transform());
    }
    opensLeft = !opensLeft;
}

}  // namespace VEXO::Castellune
