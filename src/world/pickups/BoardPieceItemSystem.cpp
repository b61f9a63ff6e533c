// Picking up and spawning. Payments are in BoardPieceItemSystemPayment.cpp.
#include "world/pickups/BoardPieceItemSystem.h"

#include <algorithm>

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "core/objects/TransformExtension.h"
#include "engine/base/Finally.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "legacy/tweens/AnimationUtils.h"
#include "ui/counters/InventoryItemCounterView.h"
#include "world/inventory/InventorySystem.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/BoardPieceItemAnimator.h"
#include "world/pickups/ItemSorting.h"

namespace VEXO::Castellune {

namespace {

constexpr float GrowTime = 0.5F;
constexpr float GlideTime = 1.0F;
constexpr float GlidePeakScale = 1.2F;
constexpr float TimeBetweenCopies = 0.2F;

}  // namespace

void BoardPieceItemSystem::Describe(TypeBuilder<BoardPieceItemSystem>& type)
{
    type.Base<Component>()
        .Inject(&BoardPieceItemSystem::audio)
        .Inject(&BoardPieceItemSystem::context)
        .Inject(&BoardPieceItemSystem::inventorySystem)
        .Field("inventoryButton", &BoardPieceItemSystem::inventoryButton)
        .Field("coinCounter", &BoardPieceItemSystem::coinCounter)
        .Field("crownCounter", &BoardPieceItemSystem::crownCounter)
        .Field("audioGoToPayment", &BoardPieceItemSystem::audioGoToPayment)
        .Field("audioCashRegister", &BoardPieceItemSystem::audioCashRegister)
        .Property("IsPickingItem", &BoardPieceItemSystem::IsPickingItem);
}

// The animators are collected once, in the order in which the child search gives them; AnimatorOf
// relies on that order when two serve the same type.
void BoardPieceItemSystem::OnCreated()
{
    const auto animators = GetComponentsInChildren<BoardPieceItemAnimator>();
    pieceItemPickers.assign(animators.begin(), animators.end());
}

void BoardPieceItemSystem::Enable(BoardPieceItem& pieceItem)
{
    pieceItems.emplace_back(&pieceItem);
}

// Erases every entry equal to this item, so an item enabled twice is gone after one call.
void BoardPieceItemSystem::Disable(BoardPieceItem& pieceItem)
{
    std::erase(pieceItems, &pieceItem);
}

void BoardPieceItemSystem::RefresCounters()
{
    for (const auto& counter : {coinCounter, crownCounter}) {
        counter->UpdateCounter(inventorySystem->GetInventory()->GetHeldAmount(counter->GetItem()), false);
    }
}

void BoardPieceItemSystem::AddInventoryItem(Item* item, int amount)
{
    ChangeInventory(item != nullptr ? item->name : "", [&] { inventorySystem->GetInventory()->AddItem(item, amount); });
}

void BoardPieceItemSystem::AddInventoryItem(const BoardPieceItem& pieceItem, int amount)
{
    ChangeInventory(pieceItem.object().Path(),
                    [&] { inventorySystem->GetInventory()->AddItem(pieceItem.GetItem(), amount); });
}

void BoardPieceItemSystem::RemoveInventoryItem(const Item* item, int amount)
{
    ChangeInventory(item != nullptr ? item->name : "",
                    [&] { inventorySystem->GetInventory()->RemoveItem(item, amount); });
}

// Raises the count at once and lowers it by the same number when the returned guard is destroyed,
// so callers must keep the guard in a local variable; a discarded one would release the hold at
// the end of that statement. The guard checks its handle because the system may be gone by then.
// The return type is deduced, so this definition has to stand above its users.
auto BoardPieceItemSystem::HoldOpponents(int count)
{
    lastingPickUps += count;
    return Finally([self = Handle(this), count] {
        if (self) {
            self->lastingPickUps -= count;
        }
    });
}

// The three functions above change the inventory through here, so a std::exception from it ends in
// the log rather than in a pick-up routine. The change is called before this returns, which is why
// their lambdas may capture by reference.
void BoardPieceItemSystem::ChangeInventory(const std::string& culprit, const std::function<void()>& change)
{
    try {
        change();
    } catch (const std::exception& error) {
        Log::Exception(error);
        Log::Exception(Error("Inventory Exception by " + culprit + ": " + error.what()));
    }
}

BoardPieceItemAnimator* BoardPieceItemSystem::AnimatorOf(const Item& item) const
{
    const auto found = std::ranges::find_if(
        pieceItemPickers, [&](const auto& animator) { return animator->GetItemType() == item.GetItemType(); });
    return found != pieceItemPickers.end() ? found->get() : nullptr;
}

// Adds the item before the animation starts, so the inventory does not depend on how the animation
// ends. Without an animator it lets one frame pass and is done.
Routine BoardPieceItemSystem::PickUp(Handle<BoardPieceItem> pieceItem, bool forceSynchronous, bool applyInventory)
{
    pieceItem->object().SetActive(false);
    if (applyInventory) {
        AddInventoryItem(*pieceItem, 1);
    }
    const Handle<BoardPieceItemAnimator> animator = AnimatorOf(*pieceItem->GetItem());
    if (!animator) {
        co_await NextFrame{};
        co_return;
    }
    // Started as a task of its own, so that a quick animation that nobody forces runs on after
    // this routine has ended.
    const Task animation = Start(PickUpAdvanced(pieceItem, animator));
    if (forceSynchronous || animator->Synchronous()) {
        co_await animation;
    }
}

Routine BoardPieceItemSystem::PickUpAdvanced(Handle<BoardPieceItem> pieceItem, Handle<BoardPieceItemAnimator> animator)
{
    isPickingItem = true;
    // A quick animator adds 0 and relies on the flag alone; a synchronous one adds 1, which keeps
    // IsPickingItem true even when an overlapping quick pick-up ends first and clears the flag.
    const auto hold = HoldOpponents(animator->Synchronous() ? 1 : 0);
    // Runs on an exception as well, so a failing animation cannot leave the flag raised.
    const Finally lower([self = Handle(this)] {
        if (self) {
            self->isPickingItem = false;
        }
    });
    co_await Start(animator->PickUp(pieceItem));
}

BoardPieceItem& BoardPieceItemSystem::Instantiate(Item& item, Board& parent)
{
    if (!item.ItemPrefab()) {
        throw MissingReferenceError("no prefab found in item " + item.name);
    }
    const Handle copy =
        engine::Instantiate(item.ItemPrefab(), &parent.object(), context).GetComponent<BoardPieceItem>();
    copy->SetItem(&item);  // Several items may share a template.
    return *copy;
}

// Goes through the position overload and then tells the piece its cell, which that overload does
// not do.
BoardPieceItem& BoardPieceItemSystem::Spawn(Item& item, Board& parent, Vec3i cell)
{
    BoardPieceItem& copy = Spawn(item, parent, parent.CellToWorldCentered(cell));
    copy.GetBoardPiece()->SetCell(cell);
    return copy;
}

// Places the copy at z 0, whatever depth the position has.
BoardPieceItem& BoardPieceItemSystem::Spawn(Item& item, Board& parent, Vec3 position)
{
    BoardPieceItem& copy = Instantiate(item, parent);
    copy.transform().SetPosition({position.x, position.y, 0.0F});
    return copy;
}

// The move and the two scalings run side by side: the copy travels for 1 second while it grows
// from 0 to 1.2 in the first half second and shrinks to 1 in the second. Awaiting the scalings
// therefore covers the flight as well, and the pick-up starts at the target cell.
Routine BoardPieceItemSystem::SpawnAndPickUp(Asset<Item> item, Handle<Board> parent, Vec3i sourceCell, Vec3i targetCell,
                                             bool destroyOnFinish, bool applyInventory)
{
    // Taken before the copy is shown and kept through the pick-up, where a synchronous animator
    // adds its own hold on top.
    const auto hold = HoldOpponents(1);
    if (applyInventory) {
        AddInventoryItem(item, 1);
    }
    const Handle copy = &Spawn(*item, *parent, sourceCell);
    ItemSorting::Gliding.ApplyTo(copy->object());
    const Handle place = &copy->transform();
    const Vec3 target(Vec2(parent->CellToWorldCentered(targetCell)), 0.0F);
    Start(AnimationUtils::Move(place, place->Position(), target, GlideTime, Ease::SineOut, true));
    co_await AnimationUtils::Scale(place, 0.0F, GlidePeakScale, GlideTime / 2, Ease::SineOut);
    co_await AnimationUtils::Scale(place, GlidePeakScale, 1.0F, GlideTime / 2, Ease::SineIn);
    co_await PickUpCopy(copy, destroyOnFinish);
}

Routine BoardPieceItemSystem::SpawnAndPickUp(Asset<Item> item, Handle<Board> parent, Vec3i cell, bool destroyOnFinish,
                                             bool applyInventory)
{
    const auto hold = HoldOpponents(1);
    if (applyInventory) {
        AddInventoryItem(item, 1);
    }
    co_await GrowAndPickUp(&Spawn(*item, *parent, cell), destroyOnFinish);
}

Routine BoardPieceItemSystem::SpawnAndPickUp(Asset<Item> item, Handle<Board> parent, Vec3 position,
                                             bool destroyOnFinish, bool applyInventory)
{
    const auto hold = HoldOpponents(1);
    if (applyInventory) {
        AddInventoryItem(item, 1);
    }
    co_await GrowAndPickUp(&Spawn(*item, *parent, position), destroyOnFinish);
}

Routine BoardPieceItemSystem::SpawnAndPickUp(Asset<Item> item, Handle<Board> parent, Vec3 position, Vec3 scale,
                                             bool destroyOnFinish, bool applyInventory)
{
    const auto hold = HoldOpponents(1);
    const Handle copy = &Spawn(*item, *parent, position);
    copy->transform().SetLocalScale(scale);
    // Spawn has set z to 0; this brings back the caller's depth.
    copy->transform().SetPosition(position);
    if (applyInventory) {
        AddInventoryItem(item, 1);
    }
    co_await PickUpCopy(copy, destroyOnFinish);
}

// With an amount of 3 the copies set off at 0, 0.2 and 0.4 seconds, while the inventory gets all 3
// at once beforehand. The animations may overlap, so the copies are kept until the one started
// last has ended. An item without an animator is added but not shown.
Routine BoardPieceItemSystem::SpawnAndPickUp(Asset<Item> item, Handle<Board> parent, Vec3 position, Vec3 scale,
                                             int amount, bool destroyOnFinish, bool applyInventory)
{
    if (applyInventory) {
        AddInventoryItem(item, amount);
    }
    const Handle<BoardPieceItemAnimator> animator = AnimatorOf(*item);
    if (!animator) {
        co_return;
    }
    std::vector<Handle<SceneObject>> copies;
    Task lastAnimation;
    for (int made = 0; made < amount; ++made) {
        const Handle copy = &Spawn(*item, *parent, position);
        copy->transform().SetLocalScale(scale);
        copy->transform().SetPosition(position);
        copies.emplace_back(&copy->object());
        lastAnimation = Start(animator->PickUp(copy));
        co_await Seconds(TimeBetweenCopies);
    }
    co_await lastAnimation;
    if (destroyOnFinish) {
        std::ranges::for_each(copies, DestroyNow);
    }
}

Routine BoardPieceItemSystem::GrowAndPickUp(Handle<BoardPieceItem> copy, bool destroyOnFinish)
{
    co_await AnimationUtils::Scale(&copy->transform(), 0.0F, 1.0F, GrowTime, Ease::SineOut);
    co_await PickUpCopy(copy, destroyOnFinish);
}

// Forces the wait, because the copy must not be destroyed while its animation still uses it, and
// passes false for the inventory, because the spawning routines have dealt with that already; true
// would add the item twice.
Routine BoardPieceItemSystem::PickUpCopy(Handle<BoardPieceItem> copy, bool destroyOnFinish)
{
    co_await PickUp(copy, true, false);
    // The handle is tested again, since the copy may have been destroyed during the animation.
    if (destroyOnFinish && copy) {
        DestroyNow(&copy->object());
    }
}

void BoardPieceItemSystemInstaller::Describe(TypeBuilder<BoardPieceItemSystemInstaller>& type)
{
    type.Base<Installer>().Field("boardPieceItemSystem", &BoardPieceItemSystemInstaller::service);
}

}  // namespace VEXO::Castellune
