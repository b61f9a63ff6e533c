// Whoever exchanges items with the child: a stall, a door, a jail. A `BoardTradingSpot` runs its routines.
#pragma once

#include <limits>
#include <vector>

#include "board/Fwd.h"
#include "world/items/Item.h"

namespace engine {
class ParticleSystem;
}

namespace VEXO {
class InventorySystem;
class SaveSystem;
}  // namespace VEXO

namespace VEXO::Castellune {

class BoardPieceItemSystem;

/// The whole trade is done in its first frame, before anything is saved; the animations only show what has happened.
/// A saver keeps its `TradeCount`.
class BoardTrader : public Component {
public:
    struct TradeRequirement {
        static void Describe(TypeBuilder<TradeRequirement>& type);

        Asset<Item> item;
        int amount = 1;
        /// When false the item must be held, but is neither taken nor shown flying.
        bool removeFromInventory = true;
    };

    struct TradeOutput {
        static void Describe(TypeBuilder<TradeOutput>& type);

        Asset<Item> item;
        int amount = 1;
    };

    static void Describe(TypeBuilder<BoardTrader>& type);

    const std::vector<TradeRequirement>& Payments() const { return payments; }
    const std::vector<TradeOutput>& Sells() const { return sells; }
    Transform* PaymentRoot() const { return paymentRoot; }
    Transform* SellRoot() const { return sellRoot; }

    /// Whether a trade remains now, and whether one will after the next.
    bool IsTradeMutiplicable() const { return tradeCount < tradeMultiplicity; }
    bool WillTradeBeMutiplicable() const { return IsTradeMutiplicable() && tradeCount + 1 < tradeMultiplicity; }
    int TradeCount() const { return tradeCount; }
    /// Brings the count within `FewestTrades` and the trades possible, as a saved one may lie outside them, and shows
    /// the goods exactly when a trade remains.
    void SetTradeCount(int count);
    int TradeFailureCount() const { return tradeFailureCount; }
    bool Trading() const { return trading; }
    void SetTrading(bool value) { trading = value; }

    /// Whether a trade remains and the inventory covers all the payments together.
    bool AreTradeRequirementsSatisfied() const;

    virtual Routine Trade();
    virtual Routine TradeFailure();
    virtual Routine TradePaymentAnimation();
    virtual Routine TradeSellAnimation();
    /// The hero came near while a trade remains, and went away again.
    virtual Routine TradeEnterSensor();
    virtual Routine TradeExitSensor();

protected:
    void OnCreated() override;
    /// The fewest trades that the trader's state allows.
    virtual int FewestTrades() const { return 0; }
    /// Brings the trader's own state in line with a count that `SetTradeCount` has set, such as a saved one.
    virtual void FollowTradeCount() {}

    Handle<BoardPieceItemSystem> boardPieceItemSystem;
    std::vector<TradeOutput> sells;

private:
    void Exchange();
    void Sparkle(const Handle<ParticleSystem>& particles, Vec3 position) const;
    Routine RegrowGoods();

    Handle<InventorySystem> inventorySystem;
    Handle<SaveSystem> saveSystem;
    int tradeCount = 0;
    int tradeMultiplicity = std::numeric_limits<int>::max();
    int tradeFailureCount = 0;
    std::vector<TradeRequirement> payments;
    /// Payments fly to the cell under this.
    Handle<Transform> paymentRoot;
    Handle<ParticleSystem> paymentParticles;
    /// Holds the goods on display.
    Handle<Transform> sellRoot;
    Handle<ParticleSystem> sellParticles;

    Vec3 sellRootOriginalScale{0.0F};
    bool trading = false;
};

}  // namespace VEXO::Castellune
