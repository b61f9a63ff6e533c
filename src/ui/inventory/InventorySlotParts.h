// The amount label and the selection frame of an inventory slot.
#pragma once

#include "core/objects/IDependencies.h"
#include "shell/views/View.h"

namespace engine {
class Text;
}

namespace VEXO {

class UIFader;

class InventorySlotCounterView final : public View, public IDependencies {
public:
    static void Describe(TypeBuilder<InventorySlotCounterView>& type);

    int Amount() const { return amount; }
    void SetAmount(int value);
    const Handle<UIFader>& Fader() const { return fader; }
    void Fade(float alpha);
    void Refresh() { SetAmount(amount); }

    void CheckDependencies() override;
    void RefreshDependencies() override;

private:
    void OnLoaded() override { RefreshDependencies(); }
    void OnCreated() override;
    /// The fader and the slot decide whether it shows.
    void OnStart() override {}
    void OnDisabled() override;

    Handle<Text> amountText;
    Handle<UIFader> fader;
    bool refreshAtStart = false;
    int amount = 0;
    bool hideZero = true;
};

class InventorySlotSelectorView final : public View, public IDependencies {
public:
    static void Describe(TypeBuilder<InventorySlotSelectorView>& type);

    bool Selected() const { return selected; }
    /// A change is animated when the slot is on screen.
    void SetSelected(bool value);

    void CheckDependencies() override;
    void RefreshDependencies() override;

private:
    void OnLoaded() override { RefreshDependencies(); }
    void OnEnabled() override { Settle(); }
    void OnStart() override {}
    void OnDisabled() override { Settle(); }

    /// Shows the state at once.
    void Settle();

    Handle<Transform> scaleRoot;
    Handle<UIFader> fader;
    bool selected = false;
    /// While it is being activated in order to animate.
    bool waking = false;
};

}  // namespace VEXO
