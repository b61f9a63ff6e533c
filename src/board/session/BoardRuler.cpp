/*
 * Gives each phase of a ruler a default, so that a subclass overrides just the phases it needs.
 */
#include "board/session/BoardRuler.h"

#include "board/pieces/BoardPieceConfig.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void BoardRuler::Describe(TypeBuilder<BoardRuler>& type)
{
    type.Base<Component>()
        .Field("chessPieceType", &BoardRuler::chessPieceType)
        .Field("interactivePieceType", &BoardRuler::interactivePieceType);
}

Routine BoardRuler::SetUp(Handle<Board>, Handle<BoardRenderer>)
{
    co_await NextFrame{};
}

Routine BoardRuler::Play(Handle<IPlaySession>, Handle<Board>, Handle<BoardRenderer>)
{
    // Takes nothing from the session's queue, so the touch stays there for other rulers or a later
    // pass.
    co_await NextFrame{};
}

Routine BoardRuler::SetDown(Handle<Board>, Handle<BoardRenderer>)
{
    co_await NextFrame{};
}

}  // namespace VEXO::Castellune
