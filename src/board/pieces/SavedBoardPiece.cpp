#include "board/pieces/SavedBoardPiece.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/scenes/Scene.h"

namespace VEXO::Castellune {

std::string SavedBoardPiece::ToString() const
{
    const Scene* scene = object().GetScene();
    return fmt::format("{} {}, current world: {} validatedPosition: ({:.1f}, {:.1f}, {:.1f})", role, object().name,
                       scene != nullptr ? scene->Name() : "", validatedPosition.x, validatedPosition.y,
                       validatedPosition.z);
}

void SavedBoardPiece::CheckDependencies()
{
    RequireLink(boardPiece, "no boardPiece found in ", *this);
}

void SavedBoardPiece::OnLoaded()
{
    FillFromChildren(boardPiece, *this);
    placedPosition = transform().Position();
    // A saved position that cannot be read leaves the piece where its scene places it.
    if (!originalPositionInitialized) {
        validatedPosition = originalPosition = placedPosition;
    }
}

void SavedBoardPiece::OnStart()
{
    validatedPosition = transform().Position();
    if (!std::exchange(originalPositionInitialized, true)) {
        originalPosition = validatedPosition;
    }
}

Board* SavedBoardPiece::Settle()
{
    const Board* above = GetComponentInParent<Board>(Search::IncludeInactive);
    if (above == nullptr) {
        return nullptr;
    }
    Board* board = above->Root()->GetContainer(transform().Position(), true);
    if (board == nullptr) {
        Log::Exception(Error("Saved validated position was incorrect: " + ToString()));
        if (originalPositionInitialized) {
            transform().SetPosition(originalPosition);
        }
        // The original position comes from the same save, and a hero left off every board could never move again.
        if (above->Root()->GetContainer(transform().Position(), true) == nullptr) {
            transform().SetPosition(placedPosition);
        }
        board = above->Root();
    }
    boardPiece->UpdateCellFromPosition(*board);
    return board;
}

}  // namespace VEXO::Castellune
