/*
 * Shows an icon with a number and can animate a change of that number: the text is coloured, the
 * view grows, particles may appear, and after a wait the view shrinks and the colour returns. The
 * resting scale and colour are recorded in OnCreated and are what the animation goes back to.
 * OnDisabled restores them as well, in case the animation was cut short.
 */
#include "ui/counters/CounterView.h"

#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "legacy/tweens/AnimationUtils.h"

namespace VEXO {

namespace {

/// Brings an effect made in world units to the size of the canvas's.
constexpr float ParticleScale = 60.0F;

}  // namespace

void CounterView::Describe(TypeBuilder<CounterView>& type)
{
    type.Base<View>()
        .Field("countText", &CounterView::countText)
        .Field("itemImage", &CounterView::itemImage)
        .Field("item", &CounterView::item)
        .Field("count", &CounterView::count)
        .Field("updateAnimationScaleTime", &CounterView::updateAnimationScaleTime)
        .Field("updateAnimationScaleOffset", &CounterView::updateAnimationScaleOffset)
        .Field("updateAnimationScaleEase", &CounterView::updateAnimationScaleEase)
        .Field("updateAnimationWaitTime", &CounterView::updateAnimationWaitTime)
        .Field("udpateAnimationScaleDownTime", &CounterView::udpateAnimationScaleDownTime)
        .Field("updateAnimationScaleDownEase", &CounterView::updateAnimationScaleDownEase)
        .Field("updateAnimationParticlesPrefab", &CounterView::updateAnimationParticlesPrefab)
        .Field("updateAnimationParticlesOffset", &CounterView::updateAnimationParticlesOffset);
}

void CounterView::SetCount(int value)
{
    count = value;
    countText->SetText(std::to_string(count));
}

void CounterView::SetItem(Sprite* icon)
{
    item = icon;
    itemImage->SetSprite(item);
}

Routine CounterView::UpdateCounterAnimation(int amount, Color color)
{
    countText->SetColor(color);
    // Only the x components count: a resting scale of 1 with an offset of 0.2 peaks at 1.2.
    const float peak = originalScale.x + updateAnimationScaleOffset.x;
    // Started on its own and not awaited, so the wait below runs from the start of the growth.
    // With a growth of 0.2 and a wait of 0.5 the view rests at its peak for 0.3. It grows from the
    // present scale, so a call during an earlier animation does not jump back first.
    Start(AnimationUtils::Scale(&transform(), transform().LocalScale().x, peak, updateAnimationScaleTime,
                                updateAnimationScaleEase));
    // Compares with the old number, so it has to come before SetCount. From 5, an amount of 5 or 7
    // sparkles and 4 does not.
    if (updateAnimationParticlesPrefab && amount >= count) {
        Sparkle();
    }
    SetCount(amount);

    co_await Seconds(updateAnimationWaitTime);
    // Shrinks from the peak and not from the present scale, so a wait shorter than the growth
    // would make the two overlap.
    co_await AnimationUtils::Scale(&transform(), peak, originalScale.x, udpateAnimationScaleDownTime,
                                   updateAnimationScaleDownEase);
    countText->SetColor(originalColor);
}

void CounterView::Sparkle()
{
    Transform& particles = Instantiate(updateAnimationParticlesPrefab, &object()).transform();
    // Placed relative to the count text, although the effect is a child of the whole view.
    particles.SetPosition(countText->transform().Position() + updateAnimationParticlesOffset);
    particles.SetLocalScale(Vec3(ParticleScale));
}

void CounterView::CheckDependencies()
{
    RequireLink(countText, "count text in ", *this);
    RequireLink(itemImage, "item image in ", *this);
}

void CounterView::RefreshDependencies()
{
    FillFromChildren(countText, *this);
    FillFromChildren(itemImage, *this);
}

void CounterView::OnLoaded()
{
    RefreshDependencies();
}

void CounterView::OnCreated()
{
    // Comes first because the text's colour is read just below.
    CheckDependencies();
    originalScale = transform().LocalScale();
    originalColor = countText->GetColor();
}

void CounterView::OnStart()
{
    View::OnStart();
    // Writes the stored number and icon into the elements, so the view shows them before anyone
    // calls a setter.
    SetCount(count);
    SetItem(item);
}

void CounterView::OnDisabled()
{
    transform().SetLocalScale(originalScale);
    if (countText) {
        countText->SetColor(originalColor);
    }
}

}  // namespace VEXO
