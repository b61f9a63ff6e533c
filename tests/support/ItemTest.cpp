/*
 * Plays a sketched board together with the game's world systems, so that tests can check items,
 * counters, sounds and saves. Play comes first: it starts the services, loads the scene and finds
 * the hero that the other helpers rely on. It keeps the sketch, from which CrashAndPlayAgain
 * rebuilds the same board over the saved data.
 */
#include "support/ItemTest.h"

#include "board/interactors/BoardPieceInteractorManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "engine/reflection/Json.h"
#include "engine/storage/Preferences.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/SaveSystem.h"
#include "ui/counters/InventoryItemCounterView.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune {

namespace {

/// The objects of the world-system scene, written in one line.
std::string SharedSystems()
{
    // Cuts off the outer brackets, since LoadBoard puts the objects into a list of its own.
    const std::string list = ToJson(*GetResources().FindDocument("scenes/WorldSystem")->Find("objects"));
    return list.substr(1, list.size() - 2);
}

}  // namespace

void ItemTest::Play(const BoardSketch& sketch)
{
    played = sketch;
    // Makes 'R' the hero unless the sketch gives it another meaning. Some piece must be named
    // "Hero", or the lookup below throws.
    played.legend.try_emplace('R', "name: Hero, template: test/Rook");
    StartServices();
    GetScenes().Persistent().GetContainer().Resolve<ProfileManager>().CurrentProfile();
    // A new runtime needs a new subscription. The sounds heard earlier are kept, so Heard counts
    // across a crash.
    GetAudio().onPlayed.Add(nullptr, [this](const AudioClip& clip, float) { sounds.push_back(clip.name); });
    board = &LoadBoard(played, SharedSystems());
    hero = &PieceNamed("Hero");
    RunFrames(2);
}

void ItemTest::CrashAndPlayAgain()
{
    Crash();
    // Passes a copy, because Play assigns its argument to `played`.
    Play(BoardSketch(played));
}

Item* ItemTest::ItemNamed(const std::string& name)
{
    return GetResources().Load<Item>("inventory/items/" + name);
}

std::string ItemTest::Placed(const std::string& name, const std::string& templatePath, const std::string& more)
{
    // The name serves as the save id too, so objects that are saved separately need different
    // names.
    return fmt::format("name: {0}, template: {1}, components: {{ Saver: {{ saveGuid: {0} }}, {2} }}", name,
                       templatePath, more);
}

void ItemTest::Give(const std::string& itemName, int amount)
{
    Bag().AddItem(ItemNamed(itemName), amount);
    // The bag is changed directly, so the counters are refreshed by hand before Shown reads them.
    ItemSystem().RefresCounters();
    RunFrames();
}

int ItemTest::Shown(const std::string& counterName)
{
    return Get<InventoryItemCounterView>("PlayScreen/Hud/" + counterName).Amount();
}

BoardPieceItemSystem& ItemTest::ItemSystem()
{
    return Get<BoardPieceItemSystem>("ItemSystem");
}

void ItemTest::SaveNow()
{
    Get<SaveSystem>("SaveSystem").Save();
    GetPreferences().Save();
}

Routine ItemTest::Move(int x, int y)
{
    // The start cell is read at the time of the call. The caller has to run the routine, for
    // example with Finish.
    return BoardPieceInteractorManager(board).UpdateInteractors(hero, hero->Cell(), CellAt(x, y));
}

int ItemTest::Heard(const std::string& clipName) const
{
    return static_cast<int>(std::ranges::count(sounds, clipName));
}

}  // namespace VEXO::Castellune
