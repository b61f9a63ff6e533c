/*
 * Ends the current world when a piece enters the cell, whichever piece it is. The world is
 * finished first, then reported to the analytics, and only then is its timer stopped. After that
 * the next one is loaded and the sound faded out.
 */
#include "world/fortress/BoardWorldTransitioner.h"

#include "engine/content/Resources.h"
#include "engine/reflection/TypeBuilder.h"
#include "services/analytics/ChessAnalyticsMgr.h"
#include "shell/audio/AudioSystem.h"
#include "world/worlds/WorldContext.h"
#include "world/worlds/WorldLoaders.h"

namespace VEXO::Castellune {

void BoardWorldTransitioner::Describe(TypeBuilder<BoardWorldTransitioner>& type)
{
    type.Base<BoardPieceInteractor>()
        .Inject(&BoardWorldTransitioner::audio)
        .Inject(&BoardWorldTransitioner::currentWorld)
        .Inject(&BoardWorldTransitioner::chessAnalyticsMgr);
}

Routine BoardWorldTransitioner::OnEnter(Handle<BoardPiece> /*piece*/, Handle<Board> /*board*/)
{
    constexpr float FadeTime = 1.0F;
    currentWorld->FinishWorld();
    chessAnalyticsMgr->NotifyWorldEnd(*currentWorld);
    currentWorld->StopTimer();
    Handle(GetComponent<WorldLoader>())->Load();
    // Nothing brings these players back: the next chunk is audible because it has players of its own.
    audio->AttenuateContext(0.0F, FadeTime);
    audio->PlayEventAtCamera(GetResources().Load<Audio::AudioEvent>("AudioBoardWorldTransitionEvent"));
    // This co_await makes the function a coroutine. It resumes after a frame and does not wait for
    // the one-second fade.
    co_await NextFrame{};
}

}  // namespace VEXO::Castellune
