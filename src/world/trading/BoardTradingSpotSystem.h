// Lends each trading spot a price bubble from a pool, and animates it on the spot's events.
#pragma once

#include <map>
#include <vector>

#include "core/injection/ServiceInstaller.h"
#include "world/trading/BoardTradingSpot.h"

namespace VEXO::Castellune {

/// The bubbles of one type. A bubble is free while it lies directly below `pooledRoot`.
struct TradingBubbleFactory {
    static void Describe(TypeBuilder<TradingBubbleFactory>& type);

    BoardTradingBubbleView& Spawn(Transform& parent);
    void Grow(int growSize);
    void Despawn(BoardTradingBubbleView& bubbleView) const;

    Handle<Container> container;
    BoardTradingBubbleView::Type type = BoardTradingBubbleView::Type::Trading;
    Handle<BoardTradingBubbleView> prefab;
    int poolGrowSize = 10;
    Handle<Transform> pooledRoot;
    std::vector<Handle<BoardTradingBubbleView>> pool;
};

class BoardTradingSpotSystem final : public Component {
public:
    static void Describe(TypeBuilder<BoardTradingSpotSystem>& type);

    void Enable(BoardTradingSpot& spot);
    void Disable(BoardTradingSpot& spot);

    /// The bubble shows the trader's first payment. These two throw `ArgumentError` when no pool has the spot's type.
    BoardTradingBubbleView& SpawnBubbleView(const BoardTradingSpot& spot);
    void DespawnBubbleView(const BoardTradingSpot& spot, BoardTradingBubbleView& bubbleView);

private:
    struct Loan {
        Handle<BoardTradingBubbleView> bubble;
        /// Whether the hero is within the spot's sensor area.
        bool influenced = false;
    };

    TradingBubbleFactory& FactoryOf(const BoardTradingSpot& spot);

    void OnTrade(BoardTradingSpot& spot) { spots.at(&spot).bubble->Hide(); }
    void OnTradeFailure(BoardTradingSpot& spot) { spots.at(&spot).bubble->Wrong(); }
    void OnEnterInfluence(BoardTradingSpot& spot);
    void OnExitInfluence(BoardTradingSpot& spot);
    void OnExit(BoardTradingSpot& spot);

    Handle<Container> container;
    std::vector<TradingBubbleFactory> factories;
    std::map<Handle<BoardTradingSpot>, Loan> spots;
};

class BoardTradingSpotSystemInstaller final : public ServiceInstaller<BoardTradingSpotSystem> {
public:
    static void Describe(TypeBuilder<BoardTradingSpotSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
