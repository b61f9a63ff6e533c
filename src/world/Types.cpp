/*
 * Ties the world's C++ types to the strings they are registered under, in one function that also
 * adds the reader for .tmx documents. The types go into the registry that the caller passes in,
 * while the document format goes through a free function that does not take it. Each type is a
 * template argument, so a new one needs its header among the includes as well as a line in the
 * list. There are fewer headers than types, since one header can bring in several.
 */
#include "world/Types.h"

#include "engine/content/Resources.h"
#include "engine/reflection/TypeRegistry.h"
#include "world/fortress/BoardWorldTransitioner.h"
#include "world/fortress/Fortress.h"
#include "world/inventory/InventoryLocalizer.h"
#include "world/inventory/InventorySaver.h"
#include "world/inventory/InventorySystem.h"
#include "world/inventory/RestorePieceLoss.h"
#include "world/items/Card.h"
#include "world/items/ChessPiece.h"
#include "world/items/ItemDataBase.h"
#include "world/items/ItemView.h"
#include "world/items/Outfit.h"
#include "world/maps/MapScene.h"
#include "world/outfits/BoardPieceOutfitter.h"
#include "world/outfits/BoardPieceOutfitterSystem.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/BoardPieceItemAnimator.h"
#include "world/pickups/BoardPieceItemSpawner.h"
#include "world/pickups/BoardPieceItemSystem.h"
#include "world/pickups/animators/BoardPieceItemCardAnimator.h"
#include "world/pickups/animators/BoardPieceItemChessAnimator.h"
#include "world/pickups/animators/BoardPieceItemCoinAnimator.h"
#include "world/pickups/animators/BoardPieceItemCollectableAnimator.h"
#include "world/pickups/animators/BoardPieceItemCrownAnimator.h"
#include "world/pickups/animators/BoardPieceItemOutfitAnimator.h"
#include "world/tiles/BoardObjectTile.h"
#include "world/tiles/BoardRuleTile.h"
#include "world/tiles/PaintingTiles.h"
#include "world/trading/BoardDoor.h"
#include "world/trading/BoardJail.h"
#include "world/trading/BoardShop.h"
#include "world/trading/BoardTrader.h"
#include "world/trading/BoardTradingBubbleView.h"
#include "world/trading/BoardTradingSpot.h"
#include "world/trading/BoardTradingSpotSystem.h"
#include "world/transitions/BoardTransition.h"
#include "world/transitions/BoardTransitionFadeSystem.h"
#include "world/transitions/BoardTransitioner.h"
#include "world/worlds/World.h"
#include "world/worlds/WorldContext.h"
#include "world/worlds/WorldLoaderInteractor.h"
#include "world/worlds/WorldLoaders.h"
#include "world/worlds/WorldSystem.h"

namespace VEXO::Castellune {

void RegisterWorldTypes(engine::TypeRegistry& types)
{
    // The reader is handed over as a function pointer and is not run here.
    AddDocumentFormat({".tmx", &ReadMapScene});
    // Type and string are given separately. Renaming the class leaves the string as it was, so the
    // two have to be kept in step by hand.
    types.Add<BoardWorldTransitioner>("BoardWorldTransitioner");
    // This line covers the type and its name only. The fields, methods and injected members are
    // listed in Fortress::Describe, so a new field is added there and not here.
    types.Add<Fortress>("Fortress");
    types.Add<BoardTile>("BoardTile");
    types.Add<BoardCellTile>("BoardCellTile");
    types.Add<BoardTerrainTile>("BoardTerrainTile");
    types.Add<BoardRuleTile>("BoardRuleTile");
    types.Add<BoardRandomTile>("BoardRandomTile");
    types.Add<BoardPipelineTile>("BoardPipelineTile");
    types.Add<BoardObjectTile>("BoardObjectTile");
    types.Add<BoardObjectRuleTile>("BoardObjectRuleTile");
    types.Add<Inventory>("Inventory");
    types.Add<InventorySystem>("InventorySystem");
    types.Add<InventoryLocalizer>("InventoryLocalizer");
    // Each type in this list whose name ends in System has a partner ending in SystemInstaller,
    // registered by a line of its own. A new pair therefore takes two lines.
    types.Add<InventorySystemInstaller>("InventorySystemInstaller");
    types.Add<InventorySystemSettings>("InventorySystemSettings");
    types.Add<Item>("Item");
    types.Add<ItemType>("ItemType");
    types.Add<ItemEntity>("ItemEntity");
    types.Add<ItemDataBase>("ItemDataBase");
    types.Add<Card>("Card");
    types.Add<CardCategory>("CardCategory");
    types.Add<ChessPiece>("ChessPiece");
    types.Add<Outfit>("Outfit");
    types.Add<World>("World");
    types.Add<WorldSystem>("WorldSystem");
    types.Add<WorldSystemInstaller>("WorldSystemInstaller");
    // Injected into both BoardWorldTransitioner and Fortress, which pass it to the analytics when
    // the world ends.
    types.Add<WorldContext>("WorldContext");
    types.Add<WorldInitializer>("WorldInitializer");
    // BoardWorldTransitioner looks this up through GetComponent when a piece enters, and calls
    // Load on it.
    types.Add<WorldLoader>("WorldLoader");
    types.Add<WorldLoaderInteractor>("WorldLoaderInteractor");
    types.Add<BoardTransition>("BoardTransition");
    types.Add<BoardTransitioner>("BoardTransitioner");
    types.Add<BoardTransitionFadeSystem>("BoardTransitionFadeSystem");
    types.Add<BoardTransitionFadeSystemInstaller>("BoardTransitionFadeSystemInstaller");
    types.Add<ItemView>("ItemView");
    // Fortress looks for this component on the objects it shows after the win, and keeps those
    // already picked hidden.
    types.Add<BoardPieceItem>("BoardPieceItem");
    types.Add<BoardPieceItemSpawner>("BoardPieceItemSpawner");
    types.Add<BoardPieceItemSystem>("BoardPieceItemSystem");
    types.Add<BoardPieceItemSystemInstaller>("BoardPieceItemSystemInstaller");
    types.Add<BoardPieceItemAnimator>("BoardPieceItemAnimator");
    types.Add<BoardPieceItemCoinAnimator>("BoardPieceItemCoinAnimator");
    types.Add<BoardPieceItemCollectableAnimator>("BoardPieceItemCollectableAnimator");
    types.Add<BoardPieceItemCrownAnimator>("BoardPieceItemCrownAnimator");
    types.Add<BoardPieceOutfitter>("BoardPieceOutfitter");
    types.Add<BoardPieceOutfitterSystem>("BoardPieceOutfitterSystem");
    types.Add<BoardPieceOutfitterSystemInstaller>("BoardPieceOutfitterSystemInstaller");
    types.Add<BoardTrader>("BoardTrader");
    types.Add<BoardShop>("BoardShop");
    types.Add<BoardDoor>("BoardDoor");
    types.Add<BoardJail>("BoardJail");
    types.Add<BoardTradingBubbleView>("BoardTradingBubbleView");
    types.Add<BoardTradingSpot>("BoardTradingSpot");
    types.Add<BoardTradingSpotSystem>("BoardTradingSpotSystem");
    types.Add<BoardTradingSpotSystemInstaller>("BoardTradingSpotSystemInstaller");
    // These three go with the item animators registered further up. The list is not strictly
    // grouped, so search all of it before adding a type.
    types.Add<BoardPieceItemOutfitAnimator>("BoardPieceItemOutfitAnimator");
    types.Add<BoardPieceItemChessAnimator>("BoardPieceItemChessAnimator");
    types.Add<BoardPieceItemCardAnimator>("BoardPieceItemCardAnimator");
    types.Add<RestorePieceLoss>("RestorePieceLoss");
    types.Add<InventorySaver>("InventorySaver");
}

}  // namespace VEXO::Castellune
