/*
 * Runs a board's play session as chained coroutines: the rulers are set up, play passes while
 * touches are queued, and are then set down. Touches on the board and its sub-boards land in one
 * queue, which rulers read through the session interface. Two shared values steer the routines
 * between waits: the state, which a ruler can change to end play, and the session count, which
 * tells an older session that a newer one has replaced it.
 */
#include "board/session/BoardController.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceSwitcher.h"
#include "board/session/BoardRuler.h"
#include "engine/content/Resources.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "presentation/renderers/BoardRenderer.h"
#include "shell/audio/AudioEvent.h"
#include "shell/audio/AudioSystem.h"

namespace VEXO::Castellune {

void BoardController::Describe(TypeBuilder<BoardController>& type)
{
    type.Base<Component>()
        .Inject(&BoardController::audio)
        .Field("audioTouch", &BoardController::audioTouch)
        .Field("board", &BoardController::board)
        .Field("renderer", &BoardController::renderer)
        .Field("switcher", &BoardController::switcher)
        .Field("rulerContainer", &BoardController::rulerContainer)
        .Field("setUpAtStart", &BoardController::setUpAtStart)
        .Field("allowComboMoves", &BoardController::allowComboMoves)
        .Property("state", &BoardController::CurrentState)
        .Property("paused", &BoardController::Paused);
}

void BoardController::OnLoaded()
{
    RefreshDependencies();
}

void BoardController::RefreshDependencies()
{
    board = GetComponent<Board>();
    renderer = GetComponent<BoardRenderer>();
    switcher = GetComponent<BoardPieceSwitcher>();
    // CurrentPiece and SetCurrentPiece use the switcher unchecked, so one is added when the object
    // has none.
    if (!switcher) {
        switcher = &object().AddComponent<BoardPieceSwitcher>();
    }
    if (const SceneObject* root = object().Find("Rulers"); root != nullptr && !rulerContainer) {
        rulerContainer = &root->transform();
    }
}

void BoardController::CheckDependencies()
{
    RequireLink(board, "board not found in ", *this);
    RequireLink(renderer, "renderer not found in ", *this);
}

void BoardController::OnStart()
{
    Prepare();
    // A session launched before this point has already raised the count, and launching another
    // here would replace it.
    if (setUpAtStart && sessionCount == 0) {
        LaunchSession(true, true, true);
    }
}

void BoardController::Prepare()
{
    // Set-up, play and set-down call this too, since a session may begin before OnStart. The
    // rulers are listed on the first call alone, so one added under the container later takes no
    // part.
    if (std::exchange(prepared, true)) {
        return;
    }
    if (rulerContainer && rulerContainer->object().IsActiveSelf()) {
        const auto found = rulerContainer->GetComponentsInChildren<BoardRuler>();
        rulers.assign(found.begin(), found.end());
    }
    if (!audioTouch) {
        audioTouch = GetResources().Load<Audio::AudioEvent>("AudioBoardTouchEvent");
    }
}

BoardPiece* BoardController::CurrentPiece() const
{
    return switcher->CurrentPiece();
}

void BoardController::SetCurrentPiece(BoardPiece* piece)
{
    switcher->SetCurrentPiece(piece, false);
}

std::vector<BoardController*> BoardController::SubControllers(bool includeNonComposite) const
{
    std::vector<BoardController*> controllers;
    for (const Board* subBoard : board->SubBoards()) {
        if (subBoard != nullptr && (includeNonComposite || subBoard->Composite()) &&
            subBoard->Controller() != nullptr) {
            controllers.push_back(subBoard->Controller());
        }
    }
    return controllers;
}

void BoardController::LaunchSession(bool setUp, bool play, bool setDown)
{
    Start(Session(setUp, play, setDown));
}

Routine BoardController::Session(bool setUp, bool play, bool setDown)
{
    // If session 1 is waiting in Play when another launch makes the count 2, the next touch wakes
    // it, it finds that 1 is not 2, leaves Play and skips its own set-down.
    const int session = ++sessionCount;
    // SetDown leaves the controller disabled, and a disabled controller ignores touches.
    SetEnabled(true);
    if (setUp) {
        co_await Start(SetUp());
    }
    if (play && session == sessionCount) {
        co_await Start(Play());
    }
    if (setDown && session == sessionCount) {
        // Kept in a field because IsSettingDown reads it.
        settingDown = Start(SetDown());
        co_await settingDown;
    }
}

Routine BoardController::SetUp()
{
    Prepare();
    moves.clear();
    state = State::SettingUp;
    SetUpBoardCellTouchEvent(*board);
    for (const Handle<BoardRuler>& ruler : rulers) {
        co_await Start(ruler->SetUp(board, renderer));
    }
}

Routine BoardController::Play()
{
    Prepare();
    state = State::Playing;
    const auto goesOn = [this, session = sessionCount] { return state == State::Playing && session == sessionCount; };
    while (true) {
        co_await WaitForUserMove(this);
        // The wait ends on a touch alone, so play may have been stopped or replaced in the
        // meantime. Checking first keeps the rulers from handling that touch.
        if (!goesOn()) {
            co_return;
        }
        // Rulers run one after another, and one that changes the state does not keep the later
        // ones out of this pass.
        for (const Handle<BoardRuler>& ruler : rulers) {
            co_await Start(ruler->Play(this, board, renderer));
        }
        if (!goesOn()) {
            co_return;
        }
        // Without this, a touch that no ruler takes would start pass after pass within one frame.
        co_await NextFrame{};
    }
}

Routine BoardController::SetDown()
{
    const int session = sessionCount;
    state = State::SettingDown;
    co_await Start(SetDown_LL());
    // A session launched while the rulers were being set down has enabled the controller again,
    // and disabling it here would make that session deaf to touches.
    if (session == sessionCount) {
        SetEnabled(false);
    }
}

Routine BoardController::SetDown_LL()
{
    Prepare();
    for (const Handle<BoardRuler>& ruler : rulers) {
        co_await Start(ruler->SetDown(board, renderer));
    }
}

void BoardController::ForceDownPlaySession()
{
    // The stop has to come first, or it would also end the set-down started below.
    StopAllRoutines();
    settingDown = Start(SetDown());
}

void BoardController::PausePlaySession()
{
    Time::SetScale(0.0F);
    paused = true;
}

void BoardController::ResumePlaySession()
{
    Time::SetScale(1.0F);
    paused = false;
}

void BoardController::SetUpBoardCellTouchEvent(Board& listened)
{
    listened.CellTouched.AddOnce(this, &BoardController::OnBoardCellTouch);
    for (Board* subBoard : listened.SubBoards()) {
        if (subBoard != nullptr) {
            SetUpBoardCellTouchEvent(*subBoard);
        }
    }
}

void BoardController::OnBoardCellTouch(Board& /*touched*/, Vec3 position)
{
    if (!IsEnabled()) {
        return;
    }
    // Without combo moves, a new touch replaces those that no ruler has taken yet.
    if (!allowComboMoves) {
        moves.clear();
    }
    moves.emplace_back(position.x, position.y, 0.0F);
    if (audioTouch) {
        audio->PlayEventAtCamera(audioTouch);
    }
}

Until WaitForUserMove(Handle<BoardController> controller)
{
    return Until([controller] { return !controller->Moves().empty(); });
}

Until WaitWhileState(Handle<BoardController> controller, BoardController::State state)
{
    return Until([controller, state] { return controller->CurrentState() != state; });
}

}  // namespace VEXO::Castellune
