#pragma once

#include <optional>

#include "core/easing/Ease.h"
#include "core/objects/IDependencies.h"
#include "engine/events/BoundEvent.h"
#include "shell/views/View.h"

namespace engine {
class Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace VEXO::Castellune {

/// The speech bubble that shows a price. Showing, hiding and shaking each end whatever it was doing.
class BoardTradingBubbleView final : public View, public IDependencies {
public:
    enum class Type { Trading, Battle };

    static void Describe(TypeBuilder<BoardTradingBubbleView>& type);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Sprite* value);
    int Count() const { return count; }
    void SetCount(int value);
    void Refresh();

    void Show() { Show(showDuration, showEase); }
    void Show(float duration, Ease ease);
    /// Does nothing to a bubble that is not showing.
    void Hide() { Hide(hideDuration, hideEase); }
    void Hide(float duration, Ease ease);
    /// Shakes, to say that the child cannot pay.
    void Wrong() { Wrong(wrongShakeDuration, wrongShakeAmplitude); }
    void Wrong(float duration, float amplitude);

    void CheckDependencies() override;
    void RefreshDependencies() override {}

    BoundEvent<> onShow;
    /// Raised twice for each hiding.
    BoundEvent<> onHide;
    BoundEvent<> onShake;

private:
    void OnCreated() override { CheckDependencies(); }
    void OnStart() override;
    void OnDisabled() override { ComeToRest(); }

    void Interrupt();
    void ComeToRest();
    void SetBobbing(bool bobbing);
    Routine Shrink(float duration, Ease ease);
    Routine Shake(float duration, float amplitude);

    Handle<UIImage> image;
    Handle<Text> text;
    bool refreshAtStart = false;
    Asset<Sprite> sprite;
    int count = 0;
    float showDuration = 0.4F;
    Ease showEase = Ease::BackOut;
    float hideDuration = 0.3F;
    Ease hideEase = Ease::BackIn;
    float wrongShakeDuration = 0.5F;
    float wrongShakeAmplitude = 0.15F;

    /// Set while it shakes.
    std::optional<Vec3> restPosition;
};

constexpr std::string_view EnumNames(BoardTradingBubbleView::Type)
{
    return "Trading Battle";
}

}  // namespace VEXO::Castellune
