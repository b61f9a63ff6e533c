/*
 * Keeps a container's children as a numbered grid of slots and passes item changes and touches
 * between them and the owning inventory view. `Refresh` reads the active children into `slots` and
 * gives them positions, and the lookup by position works on that list. Item changes go through
 * `RequireSlot`, which throws for an unknown position, and then `Fill`, which drops the selection
 * when the selected slot becomes empty. Touches come back through `OnSlotTouched`, which tells the
 * owner and selects a filled slot. A new slot must be both in `slots` and under the container,
 * because the next `Refresh` rebuilds the list from the children.
 */
#include "ui/inventory/InventoryLayerView.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Sprite.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Layout.h"
#include "ui/inventory/InventoryView.h"
#include "ui/widgets/UIFader.h"
#include "world/items/ItemView.h"

namespace VEXO {

namespace {

std::string Written(Vec2i position)
{
    return fmt::format("({}, {})", position.x, position.y);
}

}  // namespace

void InventoryLayerView::Describe(TypeBuilder<InventoryLayerView>& type)
{
    type.Base<View>()
        .Field("inventory", &InventoryLayerView::inventory)
        .Field("itemType", &InventoryLayerView::itemType)
        .Field("slotContainer", &InventoryLayerView::slotContainer)
        .Field("slotPrefab", &InventoryLayerView::slotPrefab)
        .Field("fader", &InventoryLayerView::fader)
        .Field("refreshAtStart", &InventoryLayerView::refreshAtStart)
        .Field("size", &InventoryLayerView::size);
}

void InventoryLayerView::SetInventory(InventoryView* view)
{
    inventory = view;
}

// The old slot is switched off and the new one on before the owner's event goes out, so listeners
// see the finished state. A null `slot` clears the selection and is passed on as null. Selecting
// the same slot again raises nothing.
void InventoryLayerView::SetSelected(InventorySlotView* slot)
{
    const Handle<InventorySlotView> before = std::exchange(selected, slot);
    if (before == selected) {
        return;
    }
    if (before) {
        before->SetSelected(false);
    }
    if (selected) {
        selected->SetSelected(true);
    }
    inventory->onSlotSelected.Raise(slot, itemType);
}

void InventoryLayerView::SetSize(Vec2i value)
{
    Grid().SetConstraintCount(value.x);
    // Renumbers the old slots for the new column count before slots are added. Four slots in 2
    // columns end at (1, 1). In 3 columns the fifth slot is also placed at (4 % 3, 4 / 3) = (1,
    // 1), and without this call `AddSlot` would throw for a duplicate.
    Refresh();
    // A negative side counts as 0. The loop that adds slots runs only when this is above 0, so
    // `value.x` is positive where it divides.
    const int wanted = std::max(value.x, 0) * std::max(value.y, 0);
    while (SlotCount() < wanted) {
        AddSlot({SlotCount() % value.x, SlotCount() / value.x});
    }
    while (SlotCount() > wanted) {
        Discard(*slots.back());
    }
    ResetScroll();
    // Brings `size` in line with the slots that are left, since `AddSlot` and `Discard` do not
    // touch it.
    Refresh();
}

InventorySlotView* InventoryLayerView::GetSlot(Vec2i position) const
{
    const auto found = std::ranges::find_if(slots, [position](const auto& slot) { return slot->Slot() == position; });
    return found == slots.end() ? nullptr : found->get();
}

// The index counts the container's children, inactive ones included, whereas `slots` holds only
// what was active at the last `Refresh`. A child without a slot component gives null, like an
// index out of range.
InventorySlotView* InventoryLayerView::GetSlot(int index) const
{
    const SceneObject& holder = slotContainer->object();
    return index >= 0 && index < holder.ChildCount() ? holder.Child(index).GetComponent<InventorySlotView>() : nullptr;
}

InventorySlotView& InventoryLayerView::AddSlot(Vec2i position)
{
    // Checked before anything is instantiated, so a refused call leaves the scene unchanged.
    if (ContainsSlot(position)) {
        throw ArgumentError("The layer already contains the slot " + Written(position) + " in game object " +
                            object().Path());
    }
    InventorySlotView& slot = Instantiate(slotPrefab, &slotContainer->object());
    slot.SetSlot(position);
    slot.transform().SetLocalScale(Vec3(1.0F));
    slots.emplace_back(&slot);
    EnableSlot(slot);
    return slot;
}

InventorySlotView& InventoryLayerView::RemoveSlot(int index)
{
    InventorySlotView* slot = GetSlot(index);
    if (slot == nullptr) {
        throw ArgumentError("The layer does not contain a slot at index " + std::to_string(index) + " in game object " +
                            object().Path());
    }
    return Discard(*slot);
}

InventorySlotView& InventoryLayerView::RemoveSlot(Vec2i position)
{
    InventorySlotView* slot = GetSlot(position);
    if (slot == nullptr) {
        throw ArgumentError("The layer does not contain the slot " + Written(position) + " in game object " +
                            object().Path());
    }
    return Discard(*slot);
}

void InventoryLayerView::EnableSlot(InventorySlotView& slot)
{
    // The same slot comes through here from `AddSlot`, `Refresh` and `SetItem`, so the listener is
    // added once rather than once per call.
    slot.onTouched.AddOnce(this, &InventoryLayerView::OnSlotTouched);
}

void InventoryLayerView::DisableSlot(InventorySlotView& slot)
{
    slot.onTouched.Remove(this);
}

void InventoryLayerView::SetItem(const Item& item, Vec2i position, int amount)
{
    InventorySlotView& slot = RequireSlot(position);
    // Comes before `Fill`, so the counter's object is already switched on or off when it is given
    // the amount.
    slot.SetStackable(item.Stackable());
    Fill(slot, amount);
    SetSlotItemView(item, *slot.GetItemView());
    EnableSlot(slot);
}

void InventoryLayerView::SetItem(Vec2i position, int amount)
{
    Fill(RequireSlot(position), amount);
}

// `amount` is a change to what the slot holds, and may be negative. With 3 in the slot, -5 gives
// -2, which the slot stores as 0.
void InventoryLayerView::AddItem(Vec2i position, int amount)
{
    SetItem(position, RequireSlot(position).Amount() + amount);
}

// The slots stay in the grid and are only emptied. With `selected` already null, `Fill` finds no
// match and raises no event, while the slot's own setters still switch its frame off.
void InventoryLayerView::Clear()
{
    // Quietly, so that a panel goes on showing its item when the screen is only filled in another language.
    selected = nullptr;
    for (const auto& slot : slots) {
        Fill(*slot, 0);
    }
}

void InventoryLayerView::Refresh()
{
    slots.clear();
    size.x = Grid().ConstraintCount();
    for (const SceneObject* child : slotContainer->object().Children()) {
        // Inactive children are left out and take up no number, so the slots after them move
        // forward.
        if (auto* slot = child->GetComponent<InventorySlotView>(); slot != nullptr && child->IsActiveSelf()) {
            // `SlotCount()` grows as slots are added, so it is the running index here. With 4
            // columns the sixth slot has index 5 and gets (1, 1). The column count must not be 0
            // once there is an active slot.
            slot->SetSlot({SlotCount() % size.x, SlotCount() / size.x});
            slots.emplace_back(slot);
            EnableSlot(*slot);
        }
    }
    size.y = static_cast<int>(std::lrint(static_cast<double>(SlotCount()) / size.x));
}

void InventoryLayerView::ResetScroll()
{
    // Only the vertical offset goes back to 0; the horizontal one is kept.
    RectTransform& rect = RectTransform::Of(slotContainer->object());
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, 0.0F});
}

void InventoryLayerView::CheckDependencies()
{
    RequireLink(inventory, "no inventory found in ", *this);
    RequireLink(slotContainer, "no container found in ", *this);
    RequireLink(slotPrefab, "no slotPrefab found in ", *this);
    RequireLink(fader, "no fader found in ", *this);
}

void InventoryLayerView::RefreshDependencies()
{
    FillFromParents(inventory, *this);
    FillFromChildren(fader, *this);
}

// Subclasses can override this to show more of an item. `SetItem` calls it after `Fill`.
void InventoryLayerView::SetSlotItemView(const Item& item, ItemView& itemView)
{
    itemView.SetBody(item.Body());
    itemView.SetLabel(item.Label());
}

void InventoryLayerView::OnCreated()
{
    CheckDependencies();
    if (refreshAtStart) {
        Refresh();
    }
}

void InventoryLayerView::OnSlotTouched(InventorySlotView& slot, const PointerEvent& /*event*/)
{
    // Raised for empty slots too, whereas only a filled slot is selected. Touching an empty one
    // leaves the earlier selection as it is.
    inventory->onSlotTouched.Raise(slot, itemType);
    if (slot.Amount() > 0) {
        SetSelected(&slot);
    }
}

InventorySlotView& InventoryLayerView::RequireSlot(Vec2i position) const
{
    InventorySlotView* slot = GetSlot(position);
    if (slot == nullptr) {
        throw ArgumentError("Invalid slot " + Written(position) + " in layer " + object().Path());
    }
    return *slot;
}

// The list entry and the listener are removed while the object still exists, and the destruction
// comes last.
InventorySlotView& InventoryLayerView::Discard(InventorySlotView& slot)
{
    std::erase(slots, Handle(&slot));
    DisableSlot(slot);
    DestroyNow(&slot.object());
    return slot;
}

void InventoryLayerView::Fill(InventorySlotView& slot, int amount)
{
    // The slot would deselect itself below, but that does not reach the layer. Going through
    // `SetSelected` also clears `selected` and tells the owner.
    if (amount <= 0 && selected == &slot) {
        SetSelected(nullptr);
    }
    slot.SetCollected(amount > 0);
    slot.SetAmount(amount);
}

// The container needs a `GridLayout`, because its constraint count is where `Refresh` gets the
// number of columns.
GridLayout& InventoryLayerView::Grid() const
{
    auto* grid = slotContainer->GetComponent<GridLayout>();
    RequireComponent(grid != nullptr, "no grid layout found in ", *slotContainer);
    return *grid;
}

}  // namespace VEXO
