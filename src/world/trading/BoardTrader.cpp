/*
 * Exchanges items in one go and then plays it out: the count rises and the inventory changes
 * before the first wait, a save is asked for, and only then do the payments fly in and the goods
 * fly out. Whether a trade remains is the trade count compared with the multiplicity, and the
 * goods on display follow that. `Trade` does not check the payments itself, so a caller asks
 * `AreTradeRequirementsSatisfied` first. The animations use their root transforms unchecked, as
 * `Trade` runs each one only when its root is set.
 */
#include "world/trading/BoardTrader.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "board/model/Board.h"
#include "engine/base/Finally.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"
#include "legacy/tweens/AnimationUtils.h"
#include "shell/saves/SaveSystem.h"
#include "world/inventory/InventorySystem.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune {

namespace {

constexpr float PaymentFlightTime = 1.0F;
constexpr float PauseBeforeGoods = 0.3F;
constexpr float RegrowTime = 1.0F;

}  // namespace

void BoardTrader::TradeRequirement::Describe(TypeBuilder<TradeRequirement>& type)
{
    type.Field("item", &TradeRequirement::item)
        .Field("amount", &TradeRequirement::amount)
        .Field("removeFromInventory", &TradeRequirement::removeFromInventory);
}

void BoardTrader::TradeOutput::Describe(TypeBuilder<TradeOutput>& type)
{
    type.Field("item", &TradeOutput::item).Field("amount", &TradeOutput::amount);
}

void BoardTrader::Describe(TypeBuilder<BoardTrader>& type)
{
    type.Base<Component>()
        .Inject(&BoardTrader::inventorySystem)
        .Inject(&BoardTrader::boardPieceItemSystem)
        .InjectOptional(&BoardTrader::saveSystem)
        .Field("tradeCount", &BoardTrader::tradeCount)
        .Field("tradeMultiplicity", &BoardTrader::tradeMultiplicity)
        .Field("tradeFailureCount", &BoardTrader::tradeFailureCount)
        .Field("payments", &BoardTrader::payments)
        .Field("paymentRoot", &BoardTrader::paymentRoot)
        .Field("paymentParticles", &BoardTrader::paymentParticles)
        .Field("sells", &BoardTrader::sells)
        .Field("sellRoot", &BoardTrader::sellRoot)
        .Field("sellParticles", &BoardTrader::sellParticles)
        .Property("TradeCount", &BoardTrader::TradeCount, &BoardTrader::SetTradeCount)
        .Property("Trading", &BoardTrader::Trading);
}

void BoardTrader::OnCreated()
{
    // Kept for `RegrowGoods`, which ends at the x value of this scale.
    if (sellRoot) {
        sellRootOriginalScale = sellRoot->LocalScale();
    }
}

void BoardTrader::SetTradeCount(int count)
{
    // `std::clamp` is undefined when its lower bound exceeds the upper one, so both are limited
    // first. With at least 2 trades demanded but a multiplicity of 1, the bounds become 1 and 1,
    // and every count ends as 1.
    const int most = std::max(tradeMultiplicity, 0);
    tradeCount = std::clamp(count, std::min(FewestTrades(), most), most);
    if (sellRoot) {
        sellRoot->object().SetActive(IsTradeMutiplicable());
    }
    // Comes last, so that an override reads the clamped count.
    FollowTradeCount();
}

bool BoardTrader::AreTradeRequirementsSatisfied() const
{
    if (!IsTradeMutiplicable()) {
        return false;
    }
    const Inventory& inventory = *inventorySystem->GetInventory();
    std::map<Asset<Item>, std::int64_t> taken;
    for (const TradeRequirement& payment : payments) {
        // Payments that are taken add up for each item: 3 and then 4 of one item need 7 at the
        // second. One that is only looked at is compared by its own amount and adds nothing. The
        // sum has 64 bits, so that large amounts do not overflow it.
        const std::int64_t needed =
            payment.removeFromInventory ? (taken[payment.item] += payment.amount) : payment.amount;
        if (!inventory.ContainsItem(payment.item) || inventory.GetItemAmount(payment.item) < needed) {
            return false;
        }
    }
    return true;
}

Routine BoardTrader::Trade()
{
    trading = true;
    // Clears the flag however the routine ends, also when it is stopped during an animation. It
    // holds a handle because the trader may be gone by then.
    const Finally done([self = Handle(this)] {
        if (self) {
            self->trading = false;
        }
    });
    // Counted before any wait, so during the animations `IsTradeMutiplicable` already speaks of
    // the next trade. With a multiplicity of 1, the count goes from 0 to 1 and the goods do not
    // come back.
    ++tradeCount;
    Exchange();
    // A trade that takes nothing, such as a gate that only looks at the crowns, changes no item that the autosave
    // watches.
    if (saveSystem) {
        saveSystem->SaveAtEndOfFrame();
    }
    if (paymentRoot) {
        co_await TradePaymentAnimation();
    }
    if (sellRoot) {
        co_await TradeSellAnimation();
    }
}

void BoardTrader::Exchange()
{
    // Nothing waits between here and the end of the transaction, so no other routine finds the
    // payments gone and the goods not yet there.
    inventorySystem->BeginTransaction();
    for (const TradeRequirement& payment : payments) {
        if (payment.removeFromInventory) {
            boardPieceItemSystem->RemoveInventoryItem(payment.item, payment.amount);
        }
    }
    for (const TradeOutput& goods : sells) {
        boardPieceItemSystem->AddInventoryItem(goods.item, goods.amount);
    }
    inventorySystem->EndTransaction();
}

Routine BoardTrader::TradeFailure()
{
    ++tradeFailureCount;
    co_await NextFrame{};
}

Routine BoardTrader::TradePaymentAnimation()
{
    const Handle board = GetComponentInParent<Board>();
    // Taken once, so all payments fly to the same cell even if the root moves meanwhile.
    const Vec3i cell = board->WorldToCell(paymentRoot->Position());
    for (const TradeRequirement& payment : payments) {
        if (payment.removeFromInventory) {
            co_await boardPieceItemSystem->SpawnAndPay(payment.item, board, cell, payment.amount, PaymentFlightTime,
                                                       true, false);
            Sparkle(paymentParticles, board->CellToWorldCentered(cell));
        }
    }
}

Routine BoardTrader::TradeSellAnimation()
{
    // Leaves before the display is hidden, so a trader without goods keeps whatever lies under
    // `sellRoot`.
    if (sells.empty()) {
        co_return;
    }
    co_await Seconds(PauseBeforeGoods);
    const Handle board = GetComponentInParent<Board>();
    sellRoot->object().SetActive(false);
    // Goes through a copy, since the loop waits while goods fly, and a change to `sells` in that
    // time would invalidate its iterators.
    for (const TradeOutput& goods : std::vector(sells)) {
        Sparkle(sellParticles, sellRoot->Position());
        co_await boardPieceItemSystem->SpawnAndPickUp(goods.item, board, sellRoot->Position(), sellRoot->LocalScale(),
                                                      goods.amount, true, false);
    }
    if (IsTradeMutiplicable()) {
        sellRoot->object().SetActive(true);
        // Started but not awaited, so the trade is over while the goods still grow.
        Start(RegrowGoods());
    }
}

Routine BoardTrader::TradeEnterSensor()
{
    co_await NextFrame{};
}

Routine BoardTrader::TradeExitSensor()
{
    co_await NextFrame{};
}

void BoardTrader::Sparkle(const Handle<ParticleSystem>& particles, Vec3 position) const
{
    if (particles) {
        Instantiate(particles).transform().SetPosition(position);
    }
}

Routine BoardTrader::RegrowGoods()
{
    // A growth that is cut short would leave the goods small, so the full size is set however it
    // ends. The size is even on all axes: an original scale of (2, 1, 1) comes back as (2, 2, 2).
    const Finally rest([goods = sellRoot, scale = sellRootOriginalScale.x] {
        if (goods) {
            goods->SetLocalScale(Vec3(scale));
        }
    });
    co_await AnimationUtils::Scale(sellRoot, 0.0F, sellRootOriginalScale.x, RegrowTime, Ease::BackOut);
}

}  // namespace VEXO::Castellune
