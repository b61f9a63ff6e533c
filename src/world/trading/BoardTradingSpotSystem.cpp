/*
 * Lends each spot a bubble from the pool of its type and shows, hides or shakes it as the spot's
 * events come in. `Enable` stores the loan and subscribes, and `Disable` undoes both. The handlers
 * look the loan up with `at`, which throws for a spot without one, so they may run only between
 * the two calls. A bubble's parent alone marks it as free or lent, so moving one in the object
 * tree changes the pool's state.
 */
#include "world/trading/BoardTradingSpotSystem.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/trading/BoardTrader.h"
#include "world/trading/BoardTradingSpot.h"

namespace VEXO::Castellune {

void TradingBubbleFactory::Describe(TypeBuilder<TradingBubbleFactory>& type)
{
    type.Field("type", &TradingBubbleFactory::type)
        .Field("prefab", &TradingBubbleFactory::prefab)
        .Field("poolGrowSize", &TradingBubbleFactory::poolGrowSize)
        .Field("pooledRoot", &TradingBubbleFactory::pooledRoot);
}

BoardTradingBubbleView& TradingBubbleFactory::Spawn(Transform& parent)
{
    std::erase(pool, nullptr);  // Those that went down with their chunk.
    const auto isFree = [this](const auto& bubble) { return bubble->object().Parent() == &pooledRoot->object(); };
    if (std::ranges::none_of(pool, isFree)) {
        // Makes at least one even for a grow size of 0 or less, because the search below is
        // dereferenced without a check. With a grow size of 10 and all bubbles lent, ten more
        // appear and the first of them is taken.
        Grow(std::max(poolGrowSize, 1));
    }
    BoardTradingBubbleView& bubble = **std::ranges::find_if(pool, isFree);
    // The new parent is what marks the bubble as taken.
    bubble.object().SetParent(&parent.object(), Keep::Local);
    return bubble;
}

void TradingBubbleFactory::Grow(int growSize)
{
    for (int made = 0; made < growSize; ++made) {
        // Created below `pooledRoot`, so a new bubble is free at once. The container must be set
        // by now, which `FactoryOf` sees to.
        pool.emplace_back(&Instantiate(prefab, &pooledRoot->object(), container));
    }
}

void TradingBubbleFactory::Despawn(BoardTradingBubbleView& bubbleView) const
{
    bubbleView.object().SetParent(&pooledRoot->object(), Keep::Local);
    bubbleView.transform().SetPosition(Vec3(0.0F));
}

void BoardTradingSpotSystem::Describe(TypeBuilder<BoardTradingSpotSystem>& type)
{
    type.Base<Component>()
        .Inject(&BoardTradingSpotSystem::container)
        .Field("factories", &BoardTradingSpotSystem::factories);
}

void BoardTradingSpotSystem::Enable(BoardTradingSpot& spot)
{
    BoardTradingBubbleView& bubble = SpawnBubbleView(spot);
    // Stays hidden until the hero enters the sensor area or a trade fails.
    bubble.object().SetActive(false);
    spots[&spot] = {&bubble};
    // The loan is stored before this, since each handler expects to find it.
    spot.onTrade.Add(this, &BoardTradingSpotSystem::OnTrade);
    spot.onTradeFailure.Add(this, &BoardTradingSpotSystem::OnTradeFailure);
    spot.onEnterInfluence.Add(this, &BoardTradingSpotSystem::OnEnterInfluence);
    spot.onExitInfluence.Add(this, &BoardTradingSpotSystem::OnExitInfluence);
    spot.onExit.Add(this, &BoardTradingSpotSystem::OnExit);
}

void BoardTradingSpotSystem::Disable(BoardTradingSpot& spot)
{
    // This list must match the events added in `Enable`. One left out would go on calling a
    // handler for a spot whose loan is gone.
    for (auto* event :
         {&spot.onTrade, &spot.onTradeFailure, &spot.onEnterInfluence, &spot.onExitInfluence, &spot.onExit}) {
        event->Remove(this);
    }
    // The loan is taken out in any case. A spot that had none gives an empty node, and a bubble
    // destroyed with its surroundings gives an empty handle; neither has anything to return to a
    // pool.
    if (const auto loan = spots.extract(&spot); loan && loan.mapped().bubble) {
        DespawnBubbleView(spot, *loan.mapped().bubble);
    }
}

BoardTradingBubbleView& BoardTradingSpotSystem::SpawnBubbleView(const BoardTradingSpot& spot)
{
    BoardTradingBubbleView& bubble = FactoryOf(spot).Spawn(*spot.TradingRoot());
    bubble.transform().SetLocalPosition(Vec3(0.0F));
    // `front` needs at least one payment. For a trader that asks for nothing, the bubble's count
    // and sprite are left alone.
    if (const auto& payments = spot.Trader()->Payments(); !payments.empty()) {
        bubble.SetCount(payments.front().amount);
        bubble.SetSprite(payments.front().item->Body());
    }
    return bubble;
}

void BoardTradingSpotSystem::DespawnBubbleView(const BoardTradingSpot& spot, BoardTradingBubbleView& bubbleView)
{
    FactoryOf(spot).Despawn(bubbleView);
}

TradingBubbleFactory& BoardTradingSpotSystem::FactoryOf(const BoardTradingSpot& spot)
{
    // If two factories have the same type, the first one serves all its spots.
    const auto factory = std::ranges::find(factories, spot.TradingBubbleType(), &TradingBubbleFactory::type);
    if (factory == factories.end()) {
        throw ArgumentError("No factory prefab found for spot " + spot.object().Path());
    }
    factory->container = container;  // Here, since a spot of the same scene may be created before the system is.
    return *factory;
}

void BoardTradingSpotSystem::OnEnterInfluence(BoardTradingSpot& spot)
{
    Loan& loan = spots.at(&spot);
    loan.influenced = true;
    loan.bubble->Show();
}

void BoardTradingSpotSystem::OnExitInfluence(BoardTradingSpot& spot)
{
    Loan& loan = spots.at(&spot);
    loan.influenced = false;
    loan.bubble->Hide();
}

void BoardTradingSpotSystem::OnExit(BoardTradingSpot& spot)
{
    // A failed trade shakes the bubble into view even when the sensor had not shown it, and such a
    // bubble is hidden as the piece leaves the cell. While the hero is still in the sensor area,
    // the bubble is left as it is.
    if (const Loan& loan = spots.at(&spot); !loan.influenced) {
        loan.bubble->Hide();
    }
}

void BoardTradingSpotSystemInstaller::Describe(TypeBuilder<BoardTradingSpotSystemInstaller>& type)
{
    type.Base<Installer>().Field("boardTradingSpotSystem", &BoardTradingSpotSystemInstaller::service);
}

}  // namespace VEXO::Castellune
