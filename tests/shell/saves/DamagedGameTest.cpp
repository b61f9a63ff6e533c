// Damages each value of a real game's saved record in turn, and plays on from it.
#include <fmt/format.h>

#include <cctype>

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPiecePlayer.h"
#include "engine/base/Text.h"
#include "engine/reflection/Json.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/SaveSystem.h"
#include "shell/saves/Saver.h"
#include "shell/scenes/SceneSystem.h"
#include "shell/storage/IDataStorage.h"
#include "support/ItemTest.h"
#include "support/RecordPaths.h"
#include "world/trading/BoardDoor.h"
#include "world/worlds/WorldSystem.h"

namespace VEXO::Castellune {
namespace {

using Path = RecordPath;

/// The ways in which a value is damaged: too large for a double, below 0 where it is a count, a slot or a flag, a word,
/// broken, and of another form. A number that is written as a text is damaged as a text. A place in the world below 0
/// is a place like any other.
std::vector<std::string> Damages(const Value& value, const Path& path)
{
    const auto* text = value.If<std::string>();
    const bool numberText = text != nullptr && ParseNumber(*text).has_value();
    std::vector<std::string> damages = {numberText ? R"("1e400")" : "1e400", R"({"x":)"};
    const bool place =
        value.If<double>() != nullptr && (path.back() == "x" || path.back() == "y" || path.back() == "z");
    if (numberText) {
        damages.emplace_back(R"("-4")");
    } else if (value.If<std::int64_t>() != nullptr || value.If<bool>() != nullptr ||
               (value.If<double>() != nullptr && !place)) {
        damages.emplace_back("-4");
    }
    damages.emplace_back(R"("zero")");
    const bool single = value.If<Value::Map>() == nullptr && value.If<Value::List>() == nullptr;
    damages.emplace_back(single ? R"({"x":1})" : "7");
    return damages;
}

/// The text of a value that names something, such as a type, a member or an item; empty for any other.
std::string NameIn(const Value& value)
{
    const auto* text = value.If<std::string>();
    const bool name = text != nullptr && !text->empty() && std::isalpha(static_cast<unsigned char>(text->front())) &&
                      *text != "True" && *text != "False";
    return name ? *text : "";
}

/// A value that the game only writes, for a person who reads the record.
bool OnlyWritten(const Path& path)
{
    return path.back() == "name" || path.back() == "version";
}

/// Beach 0 with coins, a card, its coin door paid and its king freed.
class DamagedGame : public ItemTest {
protected:
    template <class T>
    static T& Resolve()
    {
        return GetScenes().Persistent().GetContainer().Resolve<T>();
    }

    DamagedGame()
    {
        StartServices();
        Resolve<ProfileManager>().CreateProfile("Ada", 1);
        EnterBeach();
        Give("Coin", 23);
        Give("Card_Pawn", 1);
        for (const char* name : {"CoinDoor", "KingJail"}) {
            BoardDoor& door = Door(name);
            for (const BoardTrader::TradeRequirement& payment : door.Payments()) {
                Give(payment.item->name, payment.amount);
            }
            const Task trade = door.Start(door.Trade());
            EXPECT_TRUE(RunUntil([&] { return !trade.IsRunning(); })) << name;
        }
        StepAside();
        PlayAMoment();
        Restart();
        StartServices();
        original = Stored();
    }

    /// To a free cell beside the start, so that a game that resumes at the start does not pass for one that resumes
    /// where the child was.
    void StepAside()
    {
        BoardPiecePlayer& player = *GetScenes().FindFirst<BoardPiecePlayer>();
        const Vec3i start = player.GetBoardPiece()->Cell();
        const Board& ground = *player.GetBoardPiece()->GetComponentInParent<Board>()->Root();
        for (const Vec3i& step : {Vec3i(0, 1, 0), Vec3i(1, 0, 0), Vec3i(-1, 0, 0), Vec3i(0, -1, 0)}) {
            if (ground.IsNavigableCell(start + step, false) && ground.GetPiece(start + step, true) == nullptr) {
                player.SetValidatedPosition(ground.CellToWorldCentered(start + step));
                player.OnAfterLoad();
                break;
            }
        }
        ASSERT_NE(HeroCell(), start);
    }

    void EnterBeach()
    {
        GetScenes().Load("WorldSystem");
        RunFrames();
        WorldSystem& system = *GetScenes().FindFirst<WorldSystem>();
        system.LoadWorld(system.Worlds().front(), 0);
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !Resolve<SceneSystem>().IsBusy(); }));
    }
    static BoardDoor& Door(const std::string& name)
    {
        for (BoardDoor* door : GetScenes().FindAll<BoardDoor>()) {
            if (door->object().name == name) {
                return *door;
            }
        }
        throw InvalidOperationError("no door " + name);
    }
    static Vec3i HeroCell() { return GetScenes().FindFirst<BoardPiecePlayer>()->GetBoardPiece()->Cell(); }
    static std::string SaveKey()
    {
        const Profile& profile = *Resolve<ProfileManager>().CurrentProfile();
        return profile.InternalKeyPrefix(profile.CurrentSlotIndex()) + "save";
    }
    static std::string Stored() { return Resolve<IDataStorage>().GetString(SaveKey()); }
    void PlayAMoment()
    {
        RunSeconds(1.0F);
        GetScenes().FindFirst<SaveSystem>()->Save();
    }

    /// Each saver's entry by its identifier.
    static std::map<std::string, std::string> Entries(const std::string& record)
    {
        std::map<std::string, std::string> entries;
        Value stored = ParseJson(record);
        const auto& listed = stored["saveEntities"].AsList();
        for (std::size_t index = 0; index + 1 < listed.size(); index += 2) {
            entries[listed[index].AsText()] = listed[index + 1].AsText();
        }
        return entries;
    }
    /// The record with the entry `guid` in place of the one it holds.
    static std::string WithEntry(const std::string& record, const std::string& guid, const std::string& text)
    {
        Value stored = ParseJson(record);
        auto& listed = *stored["saveEntities"].If<Value::List>();
        for (std::size_t index = 0; index + 1 < listed.size(); index += 2) {
            if (listed[index].AsText() == guid) {
                listed[index + 1] = text;
            }
        }
        return WriteJson(stored);
    }

    /// Loads the record into a new run, plays a moment and saves; gives what was saved.
    std::string PlayOn(const std::string& record)
    {
        Crash();
        StartServices();
        Resolve<IDataStorage>().SetString(SaveKey(), record);
        EnterBeach();
        PlayAMoment();
        return Stored();
    }

    std::string original;
};

TEST_F(DamagedGame, EachDamagedValueCostsOnlyItselfAndIsKept)
{
    const std::string baseline = PlayOn(original);
    const auto played = Entries(baseline);
    const Vec3i cell = HeroCell();
    const std::string heroGuid = GetScenes().FindFirst<BoardPiecePlayer>()->GetComponent<SaverBase>()->SaveGuid();
    const int coins = Held("Coin");
    ASSERT_EQ(coins, 23 + 3 - 3);
    ASSERT_EQ(Held("Card_Pawn"), 1);
    ASSERT_EQ(Held("Piece_King"), 1);
    ASSERT_TRUE(Door("CoinDoor").Open());

    // Of savers whose entries have one form, with the same names in it, such as the coins on the ground, one stands
    // for all.
    std::set<std::string> forms;
    int cases = 0;
    for (const auto& [guid, text] : Entries(original)) {
        const Value entry = ParseJson(text);
        const std::vector<Path> values = PathsOf(entry, {.intoTexts = true});
        std::string form;
        for (const Path& value : values) {
            form += Join(value, "/") + (OnlyWritten(value) ? "" : "=" + NameIn(*At(entry, value))) + ";";
        }
        if (!forms.insert(form).second) {
            continue;
        }
        for (const Path& value : values) {
            if (OnlyWritten(value)) {
                continue;
            }
            for (const std::string& damage : Damages(*At(entry, value), value)) {
                const std::string damaged = Damaged(entry, value, damage);
                const std::string why = fmt::format("{} at {}: {}", guid, Join(value, "/"), damage);
                SCOPED_TRACE(why);
                ++cases;
                const auto after = Entries(PlayOn(WithEntry(original, guid, damaged)));
                TakeError("");
                for (const char* paid : {"CoinDoor", "KingJail"}) {
                    EXPECT_TRUE(Door(paid).Open() && Door(paid).GetComponent<BoardPiece>()->Walkable()) << paid;
                }
                EXPECT_TRUE(guid == "Inventory" || Held("Piece_King") == 1) << "the freed king";
                if (guid != heroGuid) {
                    EXPECT_EQ(HeroCell(), cell) << "where the child was";
                }
                const bool kept = std::ranges::any_of(after, [&](const auto& saved) {
                    return saved.first.starts_with(guid + ".damaged") && saved.second == damaged;
                });
                EXPECT_TRUE(kept) << "the damaged text is kept";
                for (const auto& [otherGuid, otherText] : played) {
                    if (otherGuid != guid && !otherGuid.starts_with(guid + "/")) {
                        EXPECT_EQ(after.contains(otherGuid) ? after.at(otherGuid) : "", otherText)
                            << "nothing else changes: " << otherGuid;
                    }
                }
            }
        }
    }
    EXPECT_GT(cases, 100);
}

}  // namespace
}  // namespace VEXO::Castellune
