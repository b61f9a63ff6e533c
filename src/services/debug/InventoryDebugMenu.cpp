/*
 * Builds one line for each item of the type picked in the dropdown, and lets each line add or
 * remove one piece at a time. The menu looks up the two counters at its start and hands them to
 * every new line, together with the inventory and the tray view, before it gives the line its
 * item. A click goes through Change, which alters the inventory and then brings the line's amount
 * and the matching tray view or counter up to date.
 */
#include "services/debug/InventoryDebugMenu.h"

#include "core/objects/GameObjectExtension.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UIImage.h"
#include "ui/counters/InventoryItemCounterView.h"
#include "ui/tray/ChessPieceMenuView.h"
#include "world/inventory/InventorySystem.h"
#include "world/items/ChessPiece.h"
#include "world/items/ItemDataBase.h"

namespace VEXO {
namespace {

// Inactive objects are searched too, so a hidden counter is found as well. The first one with the
// name wins, and the result is null when there is none.
InventoryItemCounterView* FindCounter(std::string_view objectName)
{
    for (auto* counter : GetScenes().FindAll<InventoryItemCounterView>(Search::IncludeInactive)) {
        if (counter->object().name == objectName) {
            return counter;
        }
    }
    return nullptr;
}

}  // namespace

void InventoryItemDebug::Describe(TypeBuilder<InventoryItemDebug>& type)
{
    type.Base<Component>()
        .Field("label", &InventoryItemDebug::label)
        .Field("amount", &InventoryItemDebug::amount)
        .Field("image", &InventoryItemDebug::image)
        .Field("increment", &InventoryItemDebug::increment)
        .Field("decrement", &InventoryItemDebug::decrement);
}

// The value must not be null, as its label and body are read at once.
void InventoryItemDebug::SetItem(Asset<Item> value)
{
    item = std::move(value);
    label->SetText(item->Label());
    image->SetSprite(item->Body());
    ShowAmount();
}

void InventoryItemDebug::OnEnabled()
{
    // The game has gone on since the menu was last open.
    if (item) {
        // The menu sets the item only after it has instantiated the line, so a line can be enabled
        // while it has no item to count.
        ShowAmount();
    }
}

void InventoryItemDebug::OnStart()
{
    increment->onClick.Add(this, &InventoryItemDebug::OnIncrementClicked);
    decrement->onClick.Add(this, &InventoryItemDebug::OnDecrementClicked);
    // The save page beside it loads while the menu is open.
    inventorySystem->onInventoryRestored.Add(this, [this](Inventory*) { ShowAmount(); });
}

void InventoryItemDebug::OnIncrementClicked()
{
    Change([this] { inventorySystem->GetInventory()->AddItem(item, 1); });
}

void InventoryItemDebug::OnDecrementClicked()
{
    Change([this] { inventorySystem->GetInventory()->RemoveItem(item, 1); });
}

// Runs the change for both buttons. A refusal ends here, and the interface is refreshed either
// way: the amount is read back from the inventory, not worked out from the click, so a refused
// removal at 0 still shows 0.
void InventoryItemDebug::Change(const std::function<void()>& change)
{
    try {
        change();
    } catch (const Error& refusal) {
        Log::Warning(refusal.what());
    }
    RefreshInterface();
}

int InventoryItemDebug::Held() const
{
    return inventorySystem->GetInventory()->GetHeldAmount(item);
}

void InventoryItemDebug::ShowAmount()
{
    amount->SetText(std::to_string(Held()));
}

void InventoryItemDebug::RefreshInterface()
{
    ShowAmount();
    const int held = Held();
    // The type is told by a word in its name. Case counts, and the tests run in order, so a name
    // with both "Chess" and "Coin" would take the chess branch. A type with none of the words
    // changes only the line's own amount.
    const auto isOfType = [this](const char* word) {
        return item->GetItemType()->name.find(word) != std::string::npos;
    };
    if (isOfType("Chess")) {
        const Handle piece = item.As<Castellune::ChessPiece>();
        // With 2 held, the view gets true and 2; with none, it gets false and 0.
        Handle(chessPieceMenuView->GetChessPieceView(piece->Id()))->SetState(held > 0, held, false);
    } else if (isOfType("Coin")) {
        coinCounter->UpdateCounter(held, true);
    } else if (isOfType("Crown")) {
        crownCounter->UpdateCounter(held, true);
    }
}

void InventoryDebugMenu::Describe(TypeBuilder<InventoryDebugMenu>& type)
{
    type.Base<DebuggerMenu>()
        .Inject(&InventoryDebugMenu::inventorySystem)
        .Inject(&InventoryDebugMenu::chessPieceMenu)
        .Field("itemDataBase", &InventoryDebugMenu::itemDataBase)
        .Field("dropdown", &InventoryDebugMenu::dropdown)
        .Field("inventoryItemPrefab", &InventoryDebugMenu::inventoryItemPrefab)
        .Field("itemContainer", &InventoryDebugMenu::itemContainer);
}

void InventoryDebugMenu::OnStart()
{
    // The counters must be found before the OnValueChanged call at the end, which copies them into
    // the lines.
    coinCounter = FindCounter("CoinCounter");
    crownCounter = FindCounter("CrownCounter");
    // Options go in by the order of ItemTypes, so that an option's index is also the index of its
    // type.
    for (const Asset<ItemType>& itemType : itemDataBase->ItemTypes()) {
        dropdown->AddOption(itemType->LabelMultiple());
    }
    dropdown->onValueChanged.Add(this, &InventoryDebugMenu::OnValueChanged);
    // Lists the first type's items without waiting for a choice.
    OnValueChanged(0);
}

void InventoryDebugMenu::OnValueChanged(int index)
{
    // Clearing comes before the index test, so that a negative index leaves an empty list.
    GameObjectExtension::ClearAllChild(&itemContainer->object());
    if (index < 0) {
        return;
    }
    const Asset<ItemType>& itemType = itemDataBase->ItemTypes().at(index);
    for (const Asset<Item>& item : itemDataBase->Items()) {
        if (item->GetItemType() == itemType) {
            InventoryItemDebug& line = Instantiate(inventoryItemPrefab, &itemContainer->object());
            line.object().name = item->name;
            // The line's Describe injects nothing, so the menu must pass on what the line uses,
            // and do so before SetItem, which already asks the inventory for an amount.
            line.inventorySystem = inventorySystem;
            line.chessPieceMenuView = chessPieceMenu;
            line.coinCounter = coinCounter;
            line.crownCounter = crownCounter;
            line.SetItem(item);
        }
    }
}

}  // namespace VEXO
