// Proves over the real maps that no order of moves and purchases strands a child.
#include <fmt/format.h>

#include "adventure/ChunkSurvey.h"
#include "board/behaviors/MovingBehaviors.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceConfig.h"
#include "board/pieces/BoardPieceEnnemis.h"
#include "board/pieces/BoardPiecePlayer.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Screen.h"
#include "engine/picking/Collider.h"
#include "presentation/cameras/CameraSystem.h"
#include "presentation/cameras/VirtualCamera.h"
#include "presentation/cameras/VirtualCameraTrigger.h"
#include "rules/battle/BattleInteractors.h"
#include "rules/battle/BattleRulerBase.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/Saver.h"
#include "shell/scenes/SceneSystem.h"
#include "support/CellReach.h"
#include "support/ShellTest.h"
#include "world/items/ChessPiece.h"
#include "world/trading/BoardTrader.h"
#include "world/worlds/WorldLoaders.h"
#include "world/worlds/WorldSystem.h"

namespace VEXO::Castellune {
namespace {

using testing::IsEmpty;

// One test case: the scene picks the chunk that SetUp loads, and each name in the list is shunned
// in a run of its own.
struct Design {
    std::string scene;
    /// The traders and battles that there is no way round.
    std::vector<std::string> unavoidable;
};

void PrintTo(const Design& design, std::ostream* out)
{
    *out << design.scene;
}

// SetUp compares the number of rows with the number of chunks in all worlds, so a chunk added
// without a row here fails every case.
const Design Designs[] = {
    {"Beach0", {"KingJail", "RookJail"}},
    {"Beach1", {"KeyDoor", "Hunt", "CrownGate"}},
    {"Forest0", {"Jail", "Skirmish"}},
    {"Forest1", {"Jail", "CrownBattle", "PawnRace"}},
    {"Fortress0", {"QueenJail", "YardDoor", "Match", "CourtGate"}},
};

std::string SceneOf(const World::Chunk& chunk)
{
    return chunk.scene.SceneName();
}

// Adds up entries for the same item: two entries of 1 and 2 give 3.
ChunkSurvey::Amounts RequiredPieces(const World::Chunk& chunk)
{
    ChunkSurvey::Amounts pieces;
    for (const InventoryPieceRequirement& required : chunk.requiredPieces) {
        pieces[required.item] += required.amount;
    }
    return pieces;
}

// Gives the name of each kind of chess piece once, whatever its amount: three of a kind still give
// one name. Entries at zero or below are passed over, since settling a trade can leave such
// entries in the map.
std::vector<std::string> PiecesAmong(const ChunkSurvey::Amounts& held)
{
    std::vector<std::string> names;
    for (const auto& [item, amount] : held) {
        if (dynamic_cast<const ChessPiece*>(item) != nullptr && amount > 0) {
            names.push_back(item->name);
        }
    }
    return names;
}

/// The child arrives with the chunk's required pieces and empty pockets. Since every chunk pays its own way, whatever
/// it carries from one to another is only a help.
class Adventure : public ShellTest, public testing::WithParamInterface<Design> {
protected:
    using Outcomes = std::map<ChunkSurvey::Trades, ChunkSurvey::Reach>;

    // Lays all chunks of all worlds end to end in `road` and loads the one under test. The survey
    // comes last because it reads the live boards, and building it already takes pieces off them,
    // so every test begins with a surveyed chunk.
    void SetUp() override
    {
        Resolve<ProfileManager>().CreateProfile("Ada", 1);
        GetScenes().Load("WorldSystem");
        RunFrames();
        WorldSystem& system = *GetScenes().FindFirst<WorldSystem>();
        for (const Asset<World>& world : system.Worlds()) {
            for (const World::Chunk& chunk : world->Chunks()) {
                if (SceneOf(chunk) == GetParam().scene) {
                    // The chunk is pushed just below, so the size now is the index it will get:
                    // with two chunks before it, `here` becomes 2.
                    here = road.size();
                    system.LoadWorld(world, world->IndexOf(SceneOf(chunk)));
                }
                road.push_back(&chunk);
            }
        }
        ASSERT_EQ(road.size(), std::size(Designs));
        RunFrames(2);
        // The hero is looked up and used without a check on the next line, so the scene change has
        // to be over first.
        ASSERT_TRUE(RunUntil([] { return !Resolve<SceneSystem>().IsBusy(); }));
        survey.emplace(*GetScenes().FindFirst<BoardPiecePlayer>()->GetBoardPiece(), RequiredPieces(*road[here]));
    }

    /// Every set of trades that some order of them leads to, without the trader or battle named `shunned`.
    Outcomes EveryWayOfSpending(const std::string& shunned = {})
    {
        Outcomes outcomes;
        // Starts from one empty set, the child that has traded nothing, and grows each set by one
        // affordable trader at a time. Made trades are not offered again, so the sets cannot grow
        // without end.
        for (std::vector<ChunkSurvey::Trades> open(1); !open.empty();) {
            // A copy, because popping and the later additions to `open` would leave a reference
            // dangling.
            const ChunkSurvey::Trades made = open.back();
            open.pop_back();
            // Trading with A then B, or with B then A, gives the same set, which needs exploring
            // only once.
            if (outcomes.contains(made)) {
                continue;
            }
            outcomes[made] = survey->Explore(made, shunned);
            for (const BoardTrader* next : outcomes[made].affordable) {
                // Shunned battles are dropped inside Explore; a shunned trader is dropped here, so
                // no set contains it.
                if (next->object().name != shunned) {
                    open.emplace_back(made).insert(next);
                }
            }
        }
        return outcomes;
    }

    static Vec3i CellOf(const Component& onBoard) { return onBoard.GetComponent<BoardPiece>()->Cell(); }

    // Compares chunks by address, so `road` must point at the worlds' own chunks and not at
    // copies. A chunk without a matching exit throws, which fails the test.
    static Vec3i ExitTo(const World::Chunk& chunk)
    {
        for (const WorldLoader* exit : GetScenes().FindAll<WorldLoader>()) {
            const WorldChunk destination = exit->Destination();
            if (&destination.GetWorld()->Chunks().at(destination.ChunkIndex()) == &chunk) {
                return CellOf(*exit);
            }
        }
        throw InvalidOperationError("no exit leads to " + SceneOf(chunk));
    }

    bool IsLast() const { return here + 1 == road.size(); }
    // The last chunk has no next one to leave for, so its goal is the cell of the interactor that
    // launches a battle.
    Vec3i Goal() const
    {
        return IsLast() ? CellOf(*GetScenes().FindFirst<InteractorLaunchBattle>()) : ExitTo(*road[here + 1]);
    }

    static std::string Describe(const ChunkSurvey::Trades& made)
    {
        std::string text = "after trading with:";
        for (const BoardTrader* trader : made) {
            text += " " + trader->object().name;
        }
        return text;
    }

    std::vector<const World::Chunk*> road;
    std::size_t here = 0;
    std::optional<ChunkSurvey> survey;
};

TEST_P(Adventure, EveryWayOfSpendingReachesEverythingAndLeavesAWayBack)
{
    for (const auto& [made, reach] : EveryWayOfSpending()) {
        SCOPED_TRACE(Describe(made));
        for (const Vec3i& trap : reach.traps) {
            ADD_FAILURE() << fmt::format("no way back from {},{}", trap.x, trap.y);
        }
        // The first chunk has no earlier one, and the test for zero keeps `here - 1` from wrapping
        // round.
        EXPECT_TRUE(here == 0 || reach.cells.contains(ExitTo(*road[here - 1])));
        // With a trade still open this is only a stage on the way. The checks below hold for the
        // ends of spending, where nothing more can be bought.
        if (!reach.affordable.empty()) {
            continue;
        }
        EXPECT_EQ(made.size(), survey->Traders().size()) << "the others cannot be reached or paid";
        EXPECT_THAT(reach.missed, IsEmpty());
        EXPECT_TRUE(reach.cells.contains(Goal()));
        if (!IsLast()) {
            // Ties the chunks together: each survey starts with its own chunk's required pieces,
            // so the kinds held at the end here must be the very ones that the next chunk asks
            // for. Only kinds are compared, not amounts.
            EXPECT_THAT(PiecesAmong(RequiredPieces(*road[here + 1])),
                        testing::UnorderedElementsAreArray(PiecesAmong(reach.held)));
        }
    }
}

TEST_P(Adventure, NothingThatTheChildMustMeetCanBeSkipped)
{
    // One name at a time is barred, while all other trades and battles stay open. If the goal can
    // still be reached in any set of trades, there is a way round that name.
    for (const std::string& shunned : GetParam().unavoidable) {
        for (const auto& [made, reach] : EveryWayOfSpending(shunned)) {
            EXPECT_FALSE(reach.cells.contains(Goal())) << "there is a way round " << shunned << " " << Describe(made);
        }
    }
}

TEST_P(Adventure, EverySaverHasANameOfItsOwn)
{
    std::set<std::string> names;
    for (const SaverBase* saver : GetScenes().FindAll<SaverBase>()) {
        // A battle's prize is put back with the armies, so only its ruler is saved.
        const auto* piece = saver->GetComponent<BoardPiece>();
        if (piece == nullptr || piece->Type()->name != "PrizePieceType") {
            // An empty id fails before it reaches the set, and `second` is false when another
            // saver already put the same id there.
            EXPECT_TRUE(!saver->SaveGuid().empty() && names.insert(saver->SaveGuid()).second) << saver->object().Path();
        }
    }
}

TEST_P(Adventure, NoEnemyCanWanderOntoABattle)
{
    CellList battleCells;
    for (const BattleRulerBase* ruler : GetScenes().FindAll<BattleRulerBase>()) {
        // Composite boards are left out, just as the survey leaves them out of its battles.
        if (!ruler->BattleBoard()->Composite()) {
            std::ranges::copy(ruler->BattleBoard()->GetCells(), std::back_inserter(battleCells));
        }
    }
    const auto onBattle = [&](Vec3i cell) { return std::ranges::count(battleCells, cell) > 0; };

    for (BoardPiece* enemy : GetScenes().FindAll<BoardPiece>()) {
        // The path is checked on any piece that has one; the random moves further down only on
        // enemies.
        const auto* path = enemy->GetComponent<BehaviorPath>();
        if (path != nullptr) {
            EXPECT_TRUE(std::ranges::none_of(path->Path(), onBattle)) << enemy->object().Path();
        }
        if (enemy->GetComponent<BehaviorRandomMove>() == nullptr ||
            enemy->GetComponent<BoardPieceEnnemis>() == nullptr) {
            continue;
        }
        // Every cell that it may come to, one move after another.
        Board& home = *enemy->GetComponentInParent<Board>();
        if (!home.ContainsPiece(enemy)) {
            home.AddPiece(enemy);  // The survey takes roaming enemies off the board.
        }
        const Vec3i start = enemy->Cell();
        CellList reached{start};
        // The list is both the result and the queue. It grows while it is read, so the loop goes
        // by index, as iterators would not survive a reallocation.
        for (std::size_t next = 0; next < reached.size(); ++next) {
            enemy->SetCell(reached[next]);
            for (const Vec3i& cell : enemy->ComputeMoves(home)) {
                EXPECT_FALSE(onBattle(cell)) << enemy->object().Path() << " can reach " << cell.x << "," << cell.y;
                // A battle cell is reported but not entered, so the search does not run on across
                // the battle and report everything behind it.
                if (std::ranges::count(reached, cell) == 0 && !onBattle(cell)) {
                    reached.push_back(cell);
                }
            }
        }
        // The search moved the piece from cell to cell, so it is put back before the next enemy
        // asks for its moves on the same boards.
        enemy->SetCell(start);
    }
}

// A battle, and a view that rests while the hero is in its zone, show all that the child may tap there at once.
TEST_P(Adventure, NoButtonCoversACellOfABattleOrOfAStillView)
{
    BoardPiece& hero = *GetScenes().FindFirst<BoardPiecePlayer>()->GetBoardPiece();
    const Vec3 start = hero.transform().Position();
    // The shapes differ on purpose in width to height: about 1.78, 1.33 and 2.17, so that controls
    // tied to the edges fall on different cells.
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(2340, 1080)}) {
        Screen::SetSize(size);
        const auto expectInReach = [&](const std::vector<Vec3>& cells, const VirtualCamera& camera) {
            RunSeconds(2.0F);  // The blend to the view, and the layout of the screen.
            const SceneObject& view = camera.object();
            // Leaves only the lambda on failure, so the remaining views are still checked. Without
            // this test, a view that never took over would be judged by the picture of another.
            ASSERT_EQ(GetScenes().FindFirst<CameraSystem>()->Current(), &camera) << view.Path();
            for (const Vec3& cell : cells) {
                // The positions are cell centres, and taking off a half gives the cell's corner:
                // 3.5, 2.5 becomes 3, 2. The message below gets the same numbers by rounding down.
                if (const auto cover = CoverOfCell(Vec2(cell) - 0.5F)) {
                    ADD_FAILURE() << fmt::format("at {}x{}, {} covers the cell at {}, {} of {}", size.x, size.y, *cover,
                                                 std::floor(cell.x), std::floor(cell.y), view.Path());
                }
            }
        };
        for (BattleRulerBase* ruler : GetScenes().FindAll<BattleRulerBase>()) {
            Board& board = *ruler->BattleBoard();
            // Inactive objects are searched too, since the camera may be switched off until the
            // line below.
            auto* camera = board.GetComponentInChildren<VirtualCamera>(Search::IncludeInactive);
            SceneObject* giveUp = ruler->object().Find("PlayerUI");
            camera->SetActive(true);
            giveUp->SetActive(true);
            expectInReach(board.GetCellCenteredPositions(), *camera);
            // Both are switched off again, or this battle's view and controls would still be there
            // when the next view is judged.
            giveUp->SetActive(false);
            camera->SetActive(false);
        }
        for (const VirtualCameraCollider2DTrigger* trigger : GetScenes().FindAll<VirtualCameraCollider2DTrigger>()) {
            const auto* camera = trigger->GetComponent<VirtualCamera>();
            if (camera->FrameMode() != VirtualCameraFrameMode::Fix) {
                continue;  // The view follows the hero, so that what lies under a button comes out as it goes.
            }
            const Bounds zone = Handle(trigger->GetComponentInParent<Collider2D>())->WorldBounds();
            // Puts the hero in the middle of the zone, at its old depth, so that the trigger
            // brings up its view. Only cells inside the zone are then checked.
            hero.transform().SetPosition({zone.center.x, zone.center.y, start.z});
            expectInReach(hero.GetComponentInParent<Board>()->Root()->GetCellCenteredPositions(zone), *camera);
            hero.transform().SetPosition(start);
            // Lets frames pass with the hero back at its start, so that each zone is entered from
            // outside.
            RunFrames();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chunks, Adventure, testing::ValuesIn(Designs), testing::PrintToStringParamName());

}  // namespace
}  // namespace VEXO::Castellune
