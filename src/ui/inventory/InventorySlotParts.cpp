/*
 * Draws two parts of a slot, the amount label and the selection frame, each faded by its own
 * `UIFader`. The label writes its number and, when zero is to be hidden, vanishes at once at 0 and
 * fades in otherwise. The frame animates a change while it is on screen and jumps to its final
 * look in other cases. Both also handle being disabled, so that an interrupted animation does not
 * leave them halfway.
 */
#include "ui/inventory/InventorySlotParts.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "legacy/tweens/AnimationUtils.h"
#include "ui/widgets/UIFader.h"

namespace VEXO {

namespace {

// The frame's size at rest when deselected, and also where growing starts and shrinking ends.
// `Settle` and the animations must share it, or the frame would jump.
constexpr float DeselectedScale = 0.2F;
constexpr float SelectionSeconds = 0.3F;

}  // namespace

void InventorySlotCounterView::Describe(TypeBuilder<InventorySlotCounterView>& type)
{
    type.Base<View>()
        .Field("amountText", &InventorySlotCounterView::amountText)
        .Field("fader", &InventorySlotCounterView::fader)
        .Field("refreshAtStart", &InventorySlotCounterView::refreshAtStart)
        .Field("amount", &InventorySlotCounterView::amount)
        .Field("hideZero", &InventorySlotCounterView::hideZero);
}

void InventorySlotCounterView::SetAmount(int value)
{
    amount = value;
    amountText->SetText(std::to_string(amount));
    if (!hideZero) {
        return;
    }
    if (amount == 0) {
        // A fade still running from an earlier amount would bring the label back after the alpha
        // is set to 0.
        fader->StopAllRoutines();
        fader->SetAlpha(0.0F);
    } else {
        Fade(1.0F);
    }
}

void InventorySlotCounterView::Fade(float alpha)
{
    fader->Fade(alpha);
}

void InventorySlotCounterView::CheckDependencies()
{
    RequireLink(amountText, "no amount text found in ", *this);
    RequireLink(fader, "no canvas group found in ", *this);
}

void InventorySlotCounterView::RefreshDependencies()
{
    FillFromChildren(amountText, *this);
    FillFromChildren(fader, *this);
}

void InventorySlotCounterView::OnCreated()
{
    CheckDependencies();
    if (refreshAtStart) {
        Refresh();
    }
}

// Acts only when the label's own object is still active, which means that something above it was
// switched off. A zero amount stays hidden.
void InventorySlotCounterView::OnDisabled()
{
    // A fade that is cut short would leave the label half seen for good.
    if (hideZero && amount != 0 && fader && object().IsActiveSelf()) {
        fader->SetAlpha(1.0F);
    }
}

void InventorySlotSelectorView::Describe(TypeBuilder<InventorySlotSelectorView>& type)
{
    type.Base<View>()
        .Field("scaleRoot", &InventorySlotSelectorView::scaleRoot)
        .Field("fader", &InventorySlotSelectorView::fader)
        .Field("selected", &InventorySlotSelectorView::selected);
}

void InventorySlotSelectorView::SetSelected(bool value)
{
    const bool changed = selected != value;
    const SceneObject* parent = object().Parent();
    selected = value;
    if (changed && selected && parent != nullptr && parent->IsActiveInHierarchy()) {
        // Activating the object runs `OnEnabled`, which calls `Settle`. The flag makes that call
        // return early, as it would otherwise show the finished frame before the animation starts.
        waking = true;
        object().SetActive(true);
        waking = false;
    }
    // A repeated value also ends up here and cuts a running animation short. When a layer empties
    // its selected slot, the first call starts the shrinking and the slot's own repeated
    // deselection then hides the frame at once.
    if (!changed || !object().IsActiveInHierarchy()) {
        Settle();
        return;
    }
    StopAllRoutines();
    fader->Fade(selected ? 1.0F : 0.0F);
    Start(selected ? AnimationUtils::Scale(scaleRoot, DeselectedScale, 1.0F, SelectionSeconds, Ease::BackOut)
                   : AnimationUtils::Scale(scaleRoot, 1.0F, DeselectedScale, SelectionSeconds, Ease::BackIn));
}

void InventorySlotSelectorView::Settle()
{
    // The links are tested because `OnEnabled` and `OnDisabled` also lead here, whether or not
    // they are set.
    if (waking || !fader || !scaleRoot) {
        return;
    }
    StopAllRoutines();
    fader->StopAllRoutines();
    fader->SetAlpha(selected ? 1.0F : 0.0F);
    scaleRoot->SetLocalScale(Vec3(selected ? 1.0F : DeselectedScale));
}

void InventorySlotSelectorView::CheckDependencies()
{
    RequireLink(scaleRoot, "no scaleRoot found in ", *this);
    RequireLink(fader, "no fader found in ", *this);
}

void InventorySlotSelectorView::RefreshDependencies()
{
    // Without a separate root, the object scales itself.
    if (!scaleRoot) {
        scaleRoot = &transform();
    }
    FillFromChildren(fader, *this);
}

}  // namespace VEXO
