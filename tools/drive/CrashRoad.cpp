// A script's whole road, with the game stopped as by a crash at seeded moments of every kind. The road itself goes on
// undisturbed: each moment keeps a copy of the data folder as a crash would leave it, and once the road is over, the
// game starts again from each copy and is checked against what was saved.
#include <fmt/format.h>

#include <array>

#include "board/chess/ChessPieceKinds.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "drive/Commands.h"
#include "drive/SaveLedger.h"
#include "drive/Script.h"
#include "drive/Subjects.h"
#include "engine/base/Text.h"
#include "engine/scenes/Scenes.h"
#include "engine/storage/Preferences.h"
#include "rules/battle/BattleRulerBase.h"
#include "shell/saves/Saver.h"
#include "world/fortress/Fortress.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/BoardPieceItemSystem.h"
#include "world/trading/BoardDoor.h"
#include "world/trading/BoardTrader.h"

namespace drive {
namespace {

using namespace VEXO;
using namespace VEXO::Castellune;
namespace fs = std::filesystem;

/// What the game was doing when it stopped. A win is the pause between the winning move and the set-down, in which the
/// beaten army waits to turn into coins.
enum class Moment { Rest, Walk, Flight, Trade, Battle, Win };
constexpr std::array<const char*, 6> MomentNames = {"rest", "walk", "flight", "trade", "battle", "win"};
/// The objects that the ledger reads are looked at this often, and at every copy.
constexpr int FramesBetweenLessons = 15;
constexpr float HalfCell = 0.5F;

struct Stop {
    int frame = 0;
    Moment moment = Moment::Rest;
    fs::path folder;
    /// Where a coin must lie after the restart: on the place of each piece of an army beaten at that moment.
    std::vector<Vec3> coins;
    /// The wins that each court whose final battle was being won must count after the restart, by its saver.
    std::map<std::string, int> wins;
};

template <class T, class Test>
bool AnyIs(Test test)
{
    return std::ranges::any_of(GetScenes().FindAll<T>(), test);
}

Moment MomentNow()
{
    if (AnyIs<BattleRulerBase>([](const auto* one) { return one->IsWinning(); })) {
        return Moment::Win;
    }
    if (AnyIs<BattleRulerBase>([](const auto* one) { return one->IsUnderWay(); })) {
        return Moment::Battle;
    }
    if (AnyIs<BoardTrader>([](const auto* one) { return one->Trading(); })) {
        return Moment::Trade;
    }
    if (AnyIs<BoardPieceItemSystem>([](const auto* one) { return one->IsPickingItem(); })) {
        return Moment::Flight;
    }
    return IsAtRest() ? Moment::Rest : Moment::Walk;
}

/// The places of the pieces that the battles being won now turn into coins. A final battle leaves none.
std::vector<Vec3> CoinsOwed()
{
    std::vector<Vec3> places;
    for (BattleRulerBase* battle : GetScenes().FindAll<BattleRulerBase>()) {
        if (!battle->IsWinning() || battle->BattleBoard()->Parent() == nullptr || battle->IsFinalBattle()) {
            continue;
        }
        for (const BoardPiece* piece : battle->BattleBoard()->Pieces()) {
            if (piece->Type() == battle->ChessPieceType() && piece->Team() != battle->PlayerTeam() &&
                piece->PieceName() != PromotionPieceName) {
                places.push_back(piece->WorldPosition());
            }
        }
    }
    return places;
}

/// Only a game in the world can be resumed into it.
bool IsInWorld()
{
    return Show(ReadSubject("scene")) == "WorldSystem" && GetScenes().FindFirst<BoardPieceItemSystem>() != nullptr &&
           std::ranges::any_of(GetPreferences().All(),
                               [](const auto& entry) { return entry.first.ends_with(".save"); });
}

/// The files as a crash between two frames leaves them. SQLite rebuilds its shared-memory index from the log.
void CopyData(const fs::path& from, const fs::path& to)
{
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (!entry.path().string().ends_with("-shm")) {
            fs::copy_file(entry.path(), target);
        }
    }
}

/// Keeps a seeded, evenly drawn few moments of each kind, however long the road, and follows every record it commits.
class CrashRoad {
public:
    CrashRoad(Session& session, int eachKind)
        : session(session),
          eachKind(eachKind),
          random(session.options.seed),
          folder(MakeTemporaryFolder("castellune-crashes"))
    {
    }
    CrashRoad(const CrashRoad&) = delete;
    ~CrashRoad()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void Observe()
    {
        ++frame;
        if (!IsInWorld()) {
            return;
        }
        if (frame % FramesBetweenLessons == 0) {
            ledger.Learn();
        }
        FollowRecord();
        if (const auto unsaved = UnsavedChanges(current); !unsaved.empty()) {
            throw Failure(
                fmt::format("at frame {}, a crash would lose what the child has seen: {}", frame, Join(unsaved, "; ")));
        }
        FollowFinalBattles();
        const Moment moment = MomentNow();
        const std::optional<std::size_t> slot = SlotFor(moment);
        if (!slot) {
            return;
        }
        Stop& stop = stops[static_cast<std::size_t>(moment)][*slot];
        stop = {frame, moment, folder / fmt::format("{}-{}", MomentNames[static_cast<std::size_t>(moment)], *slot),
                moment == Moment::Win ? CoinsOwed() : std::vector<Vec3>(),
                moment == Moment::Win ? WinsOwed() : std::map<std::string, int>()};
        CopyData(session.options.dataFolder, stop.folder);
    }

    /// Starts the game again from every stop and checks it, then leaves the game running on the road's data.
    void CheckStops(const fs::path& resumeScript)
    {
        const fs::path road = session.options.dataFolder;
        ledger.Learn();
        session.Quit();
        std::vector<Stop> all;
        for (const auto& kept : stops) {
            all.insert(all.end(), kept.begin(), kept.end());
        }
        std::ranges::sort(all, {}, &Stop::frame);
        for (const Stop& stop : all) {
            try {
                Check(stop, resumeScript);
            } catch (const std::exception& error) {
                throw Failure(fmt::format("after a crash at frame {}, during a {}: {}", stop.frame,
                                          MomentNames[static_cast<std::size_t>(stop.moment)], error.what()));
            }
        }
        fmt::print("{} crashes over {} frames agreed: rest {}, walk {}, flight {}, trade {}, battle {}, win {}\n",
                   all.size(), frame, stops[0].size(), stops[1].size(), stops[2].size(), stops[3].size(),
                   stops[4].size(), stops[5].size());
        session.options.dataFolder = road;
        session.Start();
    }

private:
    /// Where this frame is kept, if at all: as one of EACH seeded moments of its kind, drawn evenly, or in a win, as
    /// the one of that win's pause, so that a battle won again is stopped in too.
    std::optional<std::size_t> SlotFor(Moment moment)
    {
        auto& kept = stops[static_cast<std::size_t>(moment)];
        int& seen = seenOfKind[static_cast<std::size_t>(moment)];
        const bool winBegins = moment == Moment::Win && lastMoment != Moment::Win;
        lastMoment = moment;
        if (moment == Moment::Win) {
            if (winBegins) {
                kept.emplace_back();
                seen = 0;
            }
            // Each frame of the pause takes the place of the one kept with a chance of one in those seen so far.
            const bool replaces = ++seen == 1 || random.Range(0, seen) == 0;
            return replaces ? std::optional(kept.size() - 1) : std::nullopt;
        }
        const int slot = ++seen <= eachKind ? seen - 1 : random.Range(0, seen);
        if (slot >= eachKind) {
            return std::nullopt;
        }
        if (slot == std::ssize(kept)) {
            kept.emplace_back();
        }
        return static_cast<std::size_t>(slot);
    }

    /// While a final battle goes on, its court must count one win more than it has once the battle is won.
    void FollowFinalBattles()
    {
        for (Fortress* court : GetScenes().FindAll<Fortress>()) {
            const BattleRulerBase* battle = court->FinalBattle();
            if (battle != nullptr && battle->IsUnderWay() && !battle->IsWinning()) {
                winsOwed[GuidOf(*court)] = court->WonCount() + 1;
            }
        }
    }

    std::map<std::string, int> WinsOwed() const
    {
        std::map<std::string, int> owed;
        for (const Fortress* court : GetScenes().FindAll<Fortress>()) {
            const BattleRulerBase* battle = court->FinalBattle();
            const auto count = winsOwed.find(GuidOf(*court));
            if (battle != nullptr && battle->IsWinning() && count != winsOwed.end()) {
                owed.insert(*count);
            }
        }
        return owed;
    }

    /// A pause makes the game save everything.
    SaveRecord ForceRecord()
    {
        Runtime::Current().SetPaused(true);
        Runtime::Current().SetPaused(false);
        session.RunFrames();
        return SaveRecord::FromStore();
    }

    /// Every record that the road commits holds what the ones before it had earned.
    void FollowRecord()
    {
        const std::string& text = RecordText();
        if (text == lastRecord) {
            return;
        }
        lastRecord = text;
        ledger.Learn();
        current = SaveRecord::FromStore();
        auto surplus = ledger.Surplus(current);
        for (const auto& [item, count] : lastSurplus) {
            if (surplus[item] < count) {
                throw Failure(fmt::format("at frame {}, the record holds {} {} fewer than it earned", frame,
                                          count - surplus[item], item));
            }
        }
        lastSurplus = std::move(surplus);
    }

    void Check(const Stop& stop, const fs::path& resumeScript)
    {
        session.options.dataFolder = stop.folder;
        session.Start();
        const SaveRecord saved = SaveRecord::FromStore();
        RunScript(session, resumeScript);
        CheckLiveObjects(saved);
        CheckCoins(stop.coins);
        const SaveRecord resumed = ForceRecord();
        CheckWins(stop.wins, resumed);
        Agree(ledger.Surplus(saved), ledger.Surplus(resumed));
        if (const auto lost = LostBetween(saved, resumed); !lost.empty()) {
            throw Failure("the restart lost what was saved: " + Join(lost, "; "));
        }
        session.Quit();
    }

    /// The chunk that the child is back in shows what the record says, and a door that was paid is open.
    static void CheckLiveObjects(const SaveRecord& saved)
    {
        for (const BoardPieceItem* pickup : GetScenes().FindAll<BoardPieceItem>(Search::IncludeInactive)) {
            // A jail's captive is kept by the jail's own trades.
            const auto* saver = pickup->object().GetComponent<SaverBase>();
            if (saver == nullptr || saver->SaveGuid().empty() ||
                pickup->object().GetComponent<BoardTrader>() != nullptr) {
                continue;
            }
            if (pickup->Picked() != (saved.Entry(saver->SaveGuid(), "BoardPieceItem.collected") == "True")) {
                throw Failure(fmt::format("{} is {}picked, against its record", pickup->object().Path(),
                                          pickup->Picked() ? "" : "not "));
            }
        }
        for (const BoardTrader* trader : GetScenes().FindAll<BoardTrader>(Search::IncludeInactive)) {
            const auto* saver = trader->object().GetComponent<SaverBase>();
            if (saver == nullptr || !saved.entries.contains(saver->SaveGuid())) {
                continue;
            }
            for (const auto& [member, value] : saved.entries.at(saver->SaveGuid())) {
                if (member.ends_with(".TradeCount") && trader->TradeCount() != ParseInteger(value).value_or(0)) {
                    throw Failure(fmt::format("{} traded {} times, against its record of {}", trader->object().Path(),
                                              trader->TradeCount(), value));
                }
            }
            if (const auto* door = dynamic_cast<const BoardDoor*>(trader);
                door != nullptr && door->TradeCount() > 0 && !door->Open()) {
                throw Failure(door->object().Path() + " has been paid, but is shut");
            }
        }
    }

    /// A win is saved with its coins, which lie on the board around for the child to pick up.
    static void CheckCoins(const std::vector<Vec3>& places)
    {
        const auto pickups = GetScenes().FindAll<BoardPieceItem>();
        for (const Vec3& place : places) {
            const bool lies = std::ranges::any_of(pickups, [&](const BoardPieceItem* pickup) {
                return !pickup->Picked() && glm::distance(Vec2(pickup->transform().Position()), Vec2(place)) < HalfCell;
            });
            if (!lies) {
                throw Failure(fmt::format("the battle was won, but no coin lies at ({}, {})", place.x, place.y));
            }
        }
    }

    /// A final battle that was being won counts once, however many wins came before it.
    static void CheckWins(const std::map<std::string, int>& owed, const SaveRecord& resumed)
    {
        for (const auto& [guid, count] : owed) {
            const std::string kept = resumed.Entry(guid, "Fortress.wonCount");
            if (ParseInteger(kept).value_or(0) != count) {
                throw Failure(
                    fmt::format("the final battle was won, but {} counts '{}' wins, not {}", guid, kept, count));
            }
        }
    }

    static void Agree(const std::map<std::string, int>& saved, const std::map<std::string, int>& resumed)
    {
        if (saved != resumed) {
            const auto show = [](const std::map<std::string, int>& counts) {
                std::vector<std::string> parts;
                for (const auto& [item, count] : counts) {
                    parts.push_back(fmt::format("{} {}", item, count));
                }
                return Join(parts, ", ");
            };
            throw Failure(fmt::format("the restart holds {} beyond what the child earned, where the record held {}",
                                      show(resumed), show(saved)));
        }
    }

    static const std::string& RecordText()
    {
        static const std::string none;
        for (const auto& [key, text] : GetPreferences().All()) {
            if (key.ends_with(".save")) {
                return text;
            }
        }
        return none;
    }

    Session& session;
    int eachKind;
    Random random;
    fs::path folder;
    SaveLedger ledger;
    int frame = 0;
    std::array<std::vector<Stop>, MomentNames.size()> stops;
    std::array<int, MomentNames.size()> seenOfKind{};
    Moment lastMoment = Moment::Rest;
    /// By the saver of each court whose final battle has been seen under way.
    std::map<std::string, int> winsOwed;
    std::string lastRecord;
    SaveRecord current;
    std::map<std::string, int> lastSurplus;
};

}  // namespace

void RunCrashRoad(Session& session, Words arguments)
{
    const auto besideScript = [&](const std::string& path) { return session.scripts.back().parent_path() / path; };
    CrashRoad road(session, RoundToInt(ToNumber(arguments[0])));
    session.afterFrame = [&road] { road.Observe(); };
    try {
        RunScript(session, besideScript(arguments[2]));
    } catch (...) {
        session.afterFrame = nullptr;
        throw;
    }
    session.afterFrame = nullptr;
    road.CheckStops(besideScript(arguments[1]));
}

}  // namespace drive
