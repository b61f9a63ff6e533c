#pragma once

#include "core/easing/Ease.h"
#include "core/objects/IDependencies.h"
#include "shell/views/View.h"

namespace engine {
class ParticleSystem;
class Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace VEXO {

/// An icon with a number that can pulse when it changes.
class CounterView final : public View, public IDependencies {
public:
    static void Describe(TypeBuilder<CounterView>& type);

    int Count() const { return count; }
    void SetCount(int value);
    const Asset<Sprite>& GetItem() const { return item; }
    void SetItem(Sprite* icon);

    /// Shows the new amount at once, and ends when the pulse has settled. Only a fall goes without particles.
    Routine UpdateCounterAnimation(int amount, Color color);

    void CheckDependencies() override;
    void RefreshDependencies() override;

private:
    void OnLoaded() override;
    void OnCreated() override;
    void OnStart() override;
    void OnDisabled() override;

    void Sparkle();

    Handle<Text> countText;
    Handle<UIImage> itemImage;
    Asset<Sprite> item;
    int count = 0;
    float updateAnimationScaleTime = 0.2F;
    Vec3 updateAnimationScaleOffset{0.1F};
    Ease updateAnimationScaleEase = Ease::ExpoOut;
    float updateAnimationWaitTime = 0.2F;
    float udpateAnimationScaleDownTime = 0.2F;
    Ease updateAnimationScaleDownEase = Ease::ExpoOut;
    Handle<ParticleSystem> updateAnimationParticlesPrefab;
    Vec3 updateAnimationParticlesOffset{0.0F};

    Vec3 originalScale{1.0F};
    Color originalColor;
};

}  // namespace VEXO
