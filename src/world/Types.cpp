#include "world/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "world/inventory/InventorySystem.h"
#include "world/items/Card.h"
#include "world/items/ChessPiece.h"
#include "world/items/ItemDataBase.h"
#include "world/items/Outfit.h"
#include "world/worlds/World.h"

namespace VEXO::Castellune {

void RegisterWorldTypes(engine::TypeRegistry& types)
{
    types.Add<Inventory>("Inventory");
    types.Add<InventorySystem>("InventorySystem");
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
}

}  // namespace VEXO::Castellune
