// Opening a chunk, and playing on its boards.
#include <fmt/format.h>

#include "board/model/Board.h"
#include "board/session/BoardController.h"
#include "drive/Commands.h"
#include "engine/graphics/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "rules/battle/BattleRulerBase.h"
#include "rules/leader/LeaderModeRules.h"
#include "shell/scenes/SceneSystem.h"
#include "world/transitions/BoardTransitionFadeSystem.h"
#include "world/worlds/WorldSystem.h"

namespace drive {
namespace {

using namespace VEXO;
using namespace VEXO::Castellune;

// Throws when nothing is found, so callers can use the result without a null check. IsAtRest
// inherits this: it throws when there is no scene system.
template <class T>
T& Require(const char* what)
{
    T* found = GetScenes().FindFirst<T>();
    if (found == nullptr) {
        throw Failure(fmt::format("there is no {}", what));
    }
    return *found;
}

// Gives null both when the controller has no rulers root and when nothing under the root is of
// this kind, so callers must test the result.
template <class Rules>
const Rules* FindRules(BoardController& controller)
{
    return controller.RulersRoot() != nullptr ? controller.RulersRoot()->GetComponentInChildren<Rules>() : nullptr;
}

bool IsBusy(BoardController& controller)
{
    const auto* overworld = FindRules<LeaderModeRules>(controller);
    // A won battle stays under way through the pause that shows its winning move, and the overworld takes no tap then.
    const auto* battle = FindRules<BattleRulerBase>(controller);
    // The hero's turn counts only while the board is Playing and has overworld rules. With
    // m_PlayerTurn true but one entry left in Moves(), the board is still busy. A board that has
    // neither overworld rules nor a battle under way is busy only while it is set up or down.
    return controller.CurrentState() == BoardController::State::SettingUp || controller.IsSettingDown() ||
           (battle != nullptr && battle->IsUnderWay()) ||
           (controller.CurrentState() == BoardController::State::Playing && overworld != nullptr &&
            (!overworld->m_PlayerTurn || !controller.Moves().empty()));
}

// Words are rounded to whole cells, so "2.6" means 3. Returns right after the tap, whereas
// PlayCell also waits until its effects are over.
void TapCellAt(Session& session, Words place)
{
    TapCell(session, Vec3i(RoundToInt(ToNumber(place[0])), RoundToInt(ToNumber(place[1])), 0));
}

void PlayCell(Session& session, Words place)
{
    TapCellAt(session, place);
    Settle(session);
}

void OpenChunk(Session& session, Words arguments)
{
    const std::string& scene = arguments[0];
    auto& system = Require<WorldSystem>("world system");
    // A world matches when it has a chunk at the index it gives for this name, and the first match
    // wins. A name that no world claims is loaded as a plain scene instead.
    const auto world =
        std::ranges::find_if(system.Worlds(), [&](const World* each) { return each->HasChunk(each->IndexOf(scene)); });
    if (world != system.Worlds().end()) {
        system.LoadWorld(*world, (*world)->IndexOf(scene));
    } else {
        Require<SceneSystem>("scene system").LoadSceneAdditiveAsync(scene).UnloadNonActiveBeforeLoad(true);
    }
    Settle(session);
}

}  // namespace

bool IsAtRest()
{
    const auto* fade = GetScenes().FindFirst<BoardTransitionFadeSystem>();
    // With no board loaded, none_of is true, so a scene without boards is at rest once loading and
    // fading are over.
    return !Require<SceneSystem>("scene system").IsBusy() && (fade == nullptr || !fade->IsInTransition()) &&
           std::ranges::none_of(GetScenes().FindAll<BoardController>(), [](auto* each) { return IsBusy(*each); });
}

void Settle(Session& session)
{
    // A tap or load just made may not show in any state yet, and IsAtRest would then hold at once.
    // These frames let it begin.
    constexpr int FramesToBegin = 2;
    session.RunFrames(FramesToBegin);
    if (!session.RunUntil(IsAtRest)) {
        throw Failure("the hero's turn did not come");
    }
}

void TapCell(Session& session, Vec3i cell)
{
    // Both outlive the lambda: the tap uses the point of the last try, and the failure message
    // names what that try hit.
    Vec2 point;
    const SceneObject* hit = nullptr;
    const auto reachesBoard = [&] {
        // Worked out anew on every try, since the view may still be moving.
        point = Vec2(Handle(Camera::Main())->WorldToScreen(Require<Board>("board").CellToWorldCentered(cell)));
        const Rect screen{0.0F, 0.0F, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        // A point off the screen is not cast at all, so hit is cleared and a failure reports
        // "nothing".
        hit = screen.Contains(point) ? GetEventSystem().Raycast(point) : nullptr;
        // A battle's own screen lies below its board, but a tap on it reaches a button rather than a cell.
        return hit != nullptr && hit->GetComponentInParent<Board>() != nullptr &&
               hit->GetComponentInParent<Canvas>() == nullptr;
    };
    if (!session.RunUntil(reachesBoard)) {
        throw Failure(
            fmt::format("no tap reaches that cell; it would hit {}", hit != nullptr ? hit->Path() : "nothing"));
    }
    session.Tap(point);
}

std::vector<Command> BoardCommands()
{
    return {
        {"open-chunk SCENE", OpenChunk},
        {"tap-cell X Y", TapCellAt},
        {"play-cell X Y", PlayCell},
        {"settle", [](Session& session, Words) { Settle(session); }},
    };
}

}  // namespace drive
