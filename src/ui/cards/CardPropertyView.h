#pragma once

#include "core/objects/IDependencies.h"
#include "shell/views/View.h"

namespace engine {
class Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace VEXO::Castellune {

/// An icon with a number on a card. It shows only while the number is positive.
class CardPropertyView final : public View, public IDependencies {
public:
    static void Describe(TypeBuilder<CardPropertyView>& type);

    const Asset<Sprite>& Icon() const { return icon; }
    void SetIcon(Sprite* sprite);
    int GetValue() const { return value; }
    void SetValue(int number);
    void Refresh();

    void CheckDependencies() override;
    void RefreshDependencies() override {}

private:
    void OnStart() override;

    Handle<UIImage> iconImage;
    Handle<Text> valueText;
    Asset<Sprite> icon;
    int value = 0;
    bool refreshAtStart = false;
};

}  // namespace VEXO::Castellune
