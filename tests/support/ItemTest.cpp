#include "support/ItemTest.h"

#include "board/interactors/BoardPieceInteractorManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "engine/storage/Preferences.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/SaveSystem.h"
#include "ui/counters/InventoryItemCounterView.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune {

ItemTest::ItemTest()
{
    WriteContent("test/Counter.yaml", R"(
components:
  CounterView: {}
  InventoryItemCounterView: { counterView: ., refreshOnUpdate: false }
children:
  - { name: Empty, components: { Image: {} } }
  - { name: Number, components: { Text: {} } })");
    WriteContent("test/Systems.yaml", R"(
children:
  - { name: Camera, components: { Camera: {} } }
  - name: Screen
    template: ui/kit/Screen
    children:
      - { name: Coins, template: test/Counter, components: { InventoryItemCounterView: { item: inventory/items/Coin } } }
      - { name: Crowns, template: test/Counter, components: { InventoryItemCounterView: { item: inventory/items/Crown } } }
      - { name: Bag, template: ui/kit/IconButton }
  - name: Items
    template: items/ItemSystem
    components:
      BoardPieceItemSystem: { inventoryButton: /Screen/Bag, coinCounter: /Screen/Coins, crownCounter: /Screen/Crowns }
    children:
      - { name: Coins, components: { BoardPieceItemCoinAnimator: { coins: /Screen/Coins } } }
      - { name: Crowns, components: { BoardPieceItemCrownAnimator: { crownCounter: /Screen/Crowns } } }
      - { name: Collectables, components: { BoardPieceItemCollectableAnimator: { inventoryButton: /Screen/Bag } } }
  - { name: Worlds, components: { WorldSystem: {}, WorldSystemInstaller: {} } }
  - { name: Spots, template: trading/SpotSystem }
  - { name: Outfits, template: items/OutfitSystem })");
}

void ItemTest::Play(const BoardSketch& sketch)
{
    played = sketch;
    played.legend.try_emplace('R', "name: Hero, template: test/Rook");
    GetScenes().FillPersistent(*GetResources().FindDocument("Persistent"));
    GetScenes().Persistent().GetContainer().Resolve<ProfileManager>().CurrentProfile();
    GetAudio().onPlayed.Add(nullptr, [this](const AudioClip& clip, float) { sounds.push_back(clip.name); });
    board = &LoadBoard(played,
                       "{ name: Saves, template: saves/SaveSystem }, "
                       "{ name: Inventory, template: inventory/InventorySystem }, "
                       "{ template: saves/AutoSave, components: { SaveAutoSystem: { saveSystem: /Saves } } }, "
                       "{ name: Systems, template: test/Systems }");
    hero = &PieceNamed("Hero");
    RunFrames(2);
}

void ItemTest::CrashAndPlayAgain()
{
    Crash();
    Play(BoardSketch(played));
}

Item* ItemTest::ItemNamed(const std::string& name)
{
    return GetResources().Load<Item>("inventory/items/" + name);
}

std::string ItemTest::Placed(const std::string& name, const std::string& templatePath, const std::string& more)
{
    return fmt::format("name: {0}, template: {1}, components: {{ Saver: {{ saveGuid: {0} }}, {2} }}", name,
                       templatePath, more);
}

void ItemTest::Give(const std::string& itemName, int amount)
{
    Bag().AddItem(ItemNamed(itemName), amount);
    ItemSystem().RefresCounters();
    RunFrames();
}

int ItemTest::Shown(const std::string& counterName)
{
    return Get<InventoryItemCounterView>("Systems/Screen/" + counterName).Amount();
}

BoardPieceItemSystem& ItemTest::ItemSystem()
{
    return Get<BoardPieceItemSystem>("Systems/Items");
}

void ItemTest::SaveNow()
{
    Get<SaveSystem>("Saves").Save();
    GetPreferences().Save();
}

Routine ItemTest::Move(int x, int y)
{
    return BoardPieceInteractorManager(board).UpdateInteractors(hero, hero->Cell(), CellAt(x, y));
}

int ItemTest::Heard(const std::string& clipName) const
{
    return static_cast<int>(std::ranges::count(sounds, clipName));
}

}  // namespace VEXO::Castellune
