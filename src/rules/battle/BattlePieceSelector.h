// Pooled markers under the pieces that the child may choose from.
#pragma once

#include <deque>
#include <map>

#include "board/Fwd.h"

namespace VEXO::Castellune {

class BoardSpriteRenderer;

class BattlePieceSelector final : public Component {
public:
    static void Describe(TypeBuilder<BattlePieceSelector>& type);

    /// A piece has at most one marker.
    void DisplaySelection(BoardPiece& piece, Board& board);
    void RemoveSelection(BoardPiece& piece, Board& board);
    void ClearAll(Board& board);

private:
    void Release(BoardSpriteRenderer& marker, Board& board);

    Handle<BoardSpriteRenderer> selectTemplate;
    Handle<Transform> rootPool;
    std::map<Handle<BoardPiece>, Handle<BoardSpriteRenderer>> selections;
    std::deque<Handle<BoardSpriteRenderer>> selectionPool;
};

}  // namespace VEXO::Castellune
