// Paid items fly from the play screen to the trader.
#include <fmt/format.h>

#include <algorithm>

#include "board/model/Board.h"
#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "legacy/tweens/AnimationUtils.h"
#include "ui/counters/InventoryItemCounterView.h"
#include "world/inventory/InventorySystem.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/BoardPieceItemSystem.h"
#include "world/pickups/ItemSorting.h"

namespace VEXO::Castellune {

namespace {

/// However many items are paid, all have set off within this time.
constexpr float LaunchTime = 1.0F;
/// A crowd of coins does not sound more often than this.
constexpr float LeastTimeBetweenSounds = 0.05F;
constexpr float SmallScale = 0.8F;
/// The shares of a flight spent growing, and on each of the two steps of shrinking.
constexpr float GrowShare = 0.7F;
// With two shrinking steps the shares add up to 1 (0.7 + 0.15 + 0.15), so the last step ends
// together with the flight.
constexpr float ShrinkShare = 0.15F;

// Only the type's name is lowered, so `word` must be given in lower case.
bool TypeMentions(const Item& item, std::string_view word)
{
    return ToLower(item.GetItemType()->name).find(word) != std::string::npos;
}

bool IsCoin(const Item& item)
{
    return TypeMentions(item, "coin");
}

bool IsCrown(const Item& item)
{
    return TypeMentions(item, "crown");
}

}  // namespace

Routine BoardPieceItemSystem::SpawnAndPay(Asset<Item> item, Handle<Board> board, Vec3i cell, int amount, float duration,
                                          bool destroyOnFinish, bool applyInventory)
{
    const int startingAmount = BeginPayment(*item, amount, applyInventory);
    // Four copies set off 0.25 seconds apart; the max keeps an amount of 0 from dividing by zero.
    const float spacing = LaunchTime / static_cast<float>(std::max(amount, 1));
    float sinceSound = 0.0F;
    std::vector<Handle<SceneObject>> copies;
    Task lastFlight;

    for (int number = 0; number < amount; ++number) {
        const Handle copy = &Spawn(*item, *board, cell);
        copies.emplace_back(&copy->object());
        lastFlight = LaunchPayment(*copy, duration);
        if (IsCoin(*item)) {
            // With 10 coins held and 3 paid, the counter steps through 9, 8 and 7.
            coinCounter->UpdateCounter(startingAmount - number - 1, true);
        }
        // The sum is exactly 0 only for the first copy. For 50 items the spacing is 0.02, so the
        // sum first passes 0.05 at 0.06 and every third copy sounds; for 10 items, 0.1 apart, each
        // one does.
        if (sinceSound == 0.0F || sinceSound > LeastTimeBetweenSounds) {
            audio->PlayEventAtCamera(audioGoToPayment);
            sinceSound = 0.0F;
        }
        sinceSound += spacing;

        if (number + 1 < amount) {
            co_await Seconds(spacing);
            if (IsCrown(*item)) {
                crownCounter->UpdateCounter(startingAmount, true);
            }
        }
    }

    if (copies.empty()) {
        co_await NextFrame{};
    } else {
        // All flights last equally long, so the one launched last is also the last to end.
        co_await lastFlight;
    }
    if (IsCoin(*item)) {
        audio->PlayEventAtCamera(audioCashRegister);
    }
    if (destroyOnFinish) {
        std::ranges::for_each(copies, Destroy);
    }
}

InventoryItemCounterView* BoardPieceItemSystem::CounterOf(const Item& item) const
{
    if (IsCrown(item)) {
        return crownCounter;
    }
    return IsCoin(item) ? coinCounter.get() : nullptr;
}

// The held amount is read before the removal, so that the counter can count down from it. Too
// small a holding throws before anything is removed or spawned. Without `applyInventory` the
// number on the counter itself is the start, or 0 for an item that has no counter.
int BoardPieceItemSystem::BeginPayment(const Item& item, int amount, bool applyInventory)
{
    if (!applyInventory) {
        const InventoryItemCounterView* counter = CounterOf(item);
        return counter != nullptr ? counter->Amount() : 0;
    }
    Inventory& inventory = *inventorySystem->GetInventory();
    const int held = inventory.GetHeldAmount(&item);
    if (held < amount) {
        throw ArgumentError(fmt::format("Impossible to pay {} {} items. You only have {}", amount, item.name, held));
    }
    if (amount > 0 && !IsCrown(item)) {
        inventory.RemoveItem(&item, amount);
    }
    return held;
}

Task BoardPieceItemSystem::LaunchPayment(BoardPieceItem& copy, float duration)
{
    using namespace AnimationUtils;

    const InventoryItemCounterView* counter = CounterOf(*copy.GetItem());
    (counter != nullptr ? ItemSorting::LeavingCounter : ItemSorting::AboveBoard).ApplyTo(copy.object());
    if (auto* animator = copy.GetComponentInChildren<Animator>()) {
        animator->SetEnabled(false);
    }

    const Handle place = &copy.transform();
    const Vec3 start = counter != nullptr ? counter->FlightPoint() : inventoryButton->transform().Position();
    const float grown = duration * GrowShare;
    const float shrinking = duration * ShrinkShare;
    // Spawn has put the copy at the target cell, so its present position is read as the end of the
    // flight before the move takes it to the counter or the button.
    Start(Move(place, start, place->Position(), duration, Ease::SineInOut, true));
    Start(Scale(place, SmallScale, 1.0F, grown, Ease::SineOut));
    // For a flight of 2 seconds the copy grows until 1.4, shrinks to 0.8 until 1.7 and to 0 until
    // 2.0, where the move ends too.
    Start(Delay(grown, Scale(place, 1.0F, SmallScale, shrinking, Ease::QuadIn)));
    return Start(Delay(grown + shrinking, Scale(place, SmallScale, 0.0F, shrinking, Ease::QuadIn)));
}

}  // namespace VEXO::Castellune
