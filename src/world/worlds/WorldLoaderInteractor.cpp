/*
 * Starts the load of the `WorldLoader` on its own object when a piece enters, and ends a frame
 * later without waiting for that load.
 */
#include "world/worlds/WorldLoaderInteractor.h"

#include "engine/reflection/TypeBuilder.h"
#include "world/worlds/WorldLoaders.h"

namespace VEXO::Castellune {

void WorldLoaderInteractor::Describe(TypeBuilder<WorldLoaderInteractor>& type)
{
    type.Base<BoardPieceInteractor>();
}

Routine WorldLoaderInteractor::OnEnter(Handle<BoardPiece> /*piece*/, Handle<Board> /*board*/)
{
    Handle(GetComponent<WorldLoader>())->Load();
    co_await NextFrame{};
}

}  // namespace VEXO::Castellune
