/*
 * Plays the game in an offscreen window and prints what its frames, loads, memory and saves cost.
 * One player object owns the window and the engine and steps them frame by frame. The chunk run
 * first makes a profile, then starts again in the world system, opens and measures each chunk in
 * turn, and uses the busiest one for the memory comparison. Saving is timed last, when the record
 * is at its fullest.
 */
#include "bench/GameMeasures.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "bench/BenchRuntime.h"
#include "bench/Measures.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPiecePlayer.h"
#include "board/session/BoardController.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Stage.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/scenes/Scenes.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/SaveSystem.h"
#include "shell/scenes/SceneSystem.h"
#include "world/worlds/World.h"
#include "world/worlds/WorldSystem.h"

namespace bench {
namespace {

using namespace VEXO;
using namespace VEXO::Castellune;
using engine::GetScenes;
using engine::Window;

constexpr float FrameTime = 1.0F / 30.0F;
constexpr int SettlingFrames = 90;
// At 30 frames a second the hero gets a new order every half second.
constexpr int FramesBetweenSteps = 15;
constexpr int ChunkChanges = 50;
// Twenty seconds of game time. A load that takes longer is not reported: opening simply goes on to
// the settling frames.
constexpr int LongestLoadFrames = 600;

// Times are in milliseconds, one per measured frame. Work is the update and the draw list, whole
// is the update and the picture shown, and straight is the showing alone, repeated from kept
// calls.
struct ChunkFrames {
    std::string scene;
    Durations work;
    Durations whole;
    /// The same picture, from the same calls to SDL.
    Durations straight;
    double longestLoadFrame = 0.0;
    int drawCalls = 0;
    std::size_t vertices = 0;
};

class Player {
public:
    Player() : window(Window::Kind::Offscreen, Title) {}

    /// As the program's, but waiting for the picture, so that no frame leaves work to the next.
    void Frame()
    {
        window.ReadEvents();
        runtime->Step(FrameTime);
        // The engine is stepped in any case; only the picture may be left out of a frame.
        if (pictures.Shows(GetScenes().BuiltCount())) {
            window.Show();
            window.Finish();
        }
    }

    void StartIn(const std::string& scene)
    {
        // Stored data survives this, so a profile made in one run is there in the next.
        runtime.Restart();
        StartGame(scene);
        Frame();
    }

    WorldSystem& Worlds() const { return *GetScenes().FindFirst<WorldSystem>(); }

    /// Until the chunk's context has registered and the transition is over.
    double Open(World* world, int chunk)
    {
        double longest = 0.0;
        // Throws if this chunk is already the open one, so callers that cannot rule that out use
        // OpenUnlessCurrent.
        Worlds().LoadWorld(world, chunk);
        const auto& scenes = GetScenes().Persistent().GetContainer().Resolve<SceneSystem>();
        for (int frame = 0; frame < LongestLoadFrames; ++frame) {
            const Stopwatch watch;
            Frame();
            longest = std::max(longest, watch.Milliseconds());
            if (!scenes.IsBusy() && !Worlds().WorldContexts().empty()) {
                break;
            }
        }
        // Three seconds for the chunk to come to rest. They are run after the longest load frame
        // has been found and do not count towards it.
        for (int frame = 0; frame < SettlingFrames; ++frame) {
            Frame();
        }
        return longest;
    }

    void OpenUnlessCurrent(World* world, int chunk)
    {
        if (Worlds().CurrentWorld() != world || Worlds().CurrentWorldChunkIndex() != chunk) {
            Open(world, chunk);
        }
    }

    /// With the hero stepping to and fro, as a child plays.
    void Measure(ChunkFrames& chunk)
    {
        BoardPiecePlayer* player = GetScenes().FindFirst<BoardPiecePlayer>();
        // A chunk without a hero or a board is measured all the same, with nobody walking.
        BoardPiece* hero = player != nullptr ? player->GetBoardPiece() : nullptr;
        Board* board = hero != nullptr ? hero->GetComponentInParent<Board>() : nullptr;
        const Vec3i start = hero != nullptr ? hero->Cell() : Vec3i();
        engine::DrawList list;
        for (int frame = 0; frame < MeasuredFrames; ++frame) {
            if (board != nullptr && board->Controller() != nullptr && frame % FramesBetweenSteps == 0) {
                // Frames 0 to 14 send the hero one cell along x, frames 15 to 29 back to the
                // start, and so on, so he never strays from where he stood.
                const bool away = frame / FramesBetweenSteps % 2 == 0;
                board->Controller()->Moves() = {board->CellToWorldCentered(start + Vec3i(away ? 1 : 0, 0, 0))};
            }
            window.ReadEvents();
            // Calls are kept for the last frame alone, so that keeping them weighs on one time in
            // 300. That frame is the one shown again below.
            window.KeepCalls(frame == MeasuredFrames - 1);
            const Stopwatch step;
            runtime->Step(FrameTime);
            const double stepped = step.Milliseconds();
            const Stopwatch listing;
            engine::GetService<engine::Stage>().Draw(list);
            // The listing is timed apart and enters only the work, so the whole does not pay for
            // it.
            chunk.work.push_back(stepped + listing.Milliseconds());
            const Stopwatch showing;
            window.Show();
            window.Finish();
            chunk.whole.push_back(stepped + showing.Milliseconds());
        }
        chunk.drawCalls = window.DrawCalls();
        chunk.vertices = list.Vertices().size();
        for (int frame = 0; frame < MeasuredFrames; ++frame) {
            const Stopwatch showing;
            window.ShowAgain();
            window.Finish();
            chunk.straight.push_back(showing.Milliseconds());
        }
        window.KeepCalls(false);
    }

private:
    // Members are built in this order and destroyed in reverse, so the window is there before the
    // engine starts and until it has ended.
    Window window;
    BenchRuntime runtime;
    engine::PictureTiming pictures;
};

}  // namespace

int ShowFirstPicture()
{
    Player player;
    player.StartIn(StartUpScene);
    fmt::print("picture\n");
    return 0;
}

int MeasureChunks()
{
    Player player;
    player.StartIn(StartUpScene);
    // The profile manager is reached through the persistent scene, which needs a started game:
    // hence the first start, before the one in the world system.
    GetScenes().Persistent().GetContainer().Resolve<ProfileManager>().CreateProfile("Ada", 1);
    player.StartIn("WorldSystem");

    std::vector<std::pair<World*, int>> chunks;
    for (World* world : player.Worlds().Worlds()) {
        for (int index = 0; index < std::ssize(world->Chunks()); ++index) {
            chunks.emplace_back(world, index);
        }
    }
    std::vector<ChunkFrames> measured;
    for (const auto& [world, index] : chunks) {
        ChunkFrames& chunk = measured.emplace_back();
        chunk.scene = world->Chunks()[index].scene.SceneName();
        chunk.longestLoadFrame = player.Open(world, index);
        player.Measure(chunk);
        fmt::print("chunk {} work {:.3f} {:.3f} whole {:.3f} straight {:.3f} load {:.1f} calls {} vertices {}\n",
                   chunk.scene, Median(chunk.work), Worst(chunk.work), Median(chunk.whole), Median(chunk.straight),
                   chunk.longestLoadFrame, chunk.drawCalls, chunk.vertices);
        // Lets a reader at the other end of a pipe see each chunk as it is done.
        std::fflush(stdout);
    }

    const auto busiest = std::ranges::max_element(
        measured, [](const ChunkFrames& a, const ChunkFrames& b) { return Median(a.work) < Median(b.work); });
    // Both lists were filled in the same order, so a position in one is valid in the other.
    const auto& [busiestWorld, busiestIndex] = chunks.at(busiest - measured.begin());
    fmt::print("busiest {}\n", busiest->scene);
    // The last chunk measured is still open and may itself be the busiest.
    player.OpenUnlessCurrent(busiestWorld, busiestIndex);
    fmt::print("memory {}\n", ResidentKibibytes());
    for (int change = 1; change <= ChunkChanges; ++change) {
        // Starts with the chunk after the busiest and goes round. With five chunks and the busiest
        // at 3, the first change opens 4, the second 0, and the fiftieth 3 again.
        const auto& [world, index] = chunks.at((busiest - measured.begin() + change) % chunks.size());
        player.Open(world, index);
    }
    // Fifty changes among five chunks end where they began.
    player.OpenUnlessCurrent(busiestWorld, busiestIndex);
    fmt::print("memory-after {}\n", ResidentKibibytes());

    // Every chunk has been played, so the record holds the entries of all the savers of the adventure.
    SaveSystem& saves = *GetScenes().FindFirst<SaveSystem>();
    Durations saving;
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        // A frame passes between saves but stays outside the stopwatch.
        player.Frame();
        const Stopwatch watch;
        saves.Save();
        saving.push_back(watch.Milliseconds());
    }
    fmt::print("autosave {:.3f} {:.3f}\n", Median(saving), Worst(saving));
    return 0;
}

}  // namespace bench
