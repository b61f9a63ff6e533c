// Shows the move hints of a board's pieces, with pooled sprite cells.
#pragma once

#include <deque>
#include <vector>

#include "presentation/highlights/BoardHighlighter.h"

namespace VEXO::Castellune {

class BoardSpriteRenderer;

class BoardHighlight final : public Component {
public:
    static void Describe(TypeBuilder<BoardHighlight>& type);

    /// Comes before everything else.
    void Init(Board* newBoard);
    void Unplug();

    /// Replaces the piece's hints. They stay as they were when the highlighter throws.
    void HighlightCells(BoardPiece* piece, BoardHighlighter* config, bool hideFreeCells);
    void ClearPiece(BoardPiece* piece);
    /// The hints of pieces that have been destroyed go too; the predicate is not asked about them.
    void ClearPieces(const std::function<bool(BoardPiece&)>& predicate);
    void Reset();

    /// The cells that are shown for a piece, in the highlighter's order.
    std::vector<Handle<BoardSpriteRenderer>> CellsOf(BoardPiece* piece) const;
    /// For all pieces together.
    int ShownCellCount() const;

    Event<BoardPiece&> m_OnHighlightPiece;

private:
    using Cells = std::vector<Handle<BoardSpriteRenderer>>;

    Cells CreateCells(const std::vector<BoardHilightInfo>& records);
    BoardSpriteRenderer& CreateCell(const BoardHilightInfo& record);
    void Release(const Handle<BoardPiece>& piece);

    struct Shown {
        Handle<BoardPiece> piece;
        Cells cells;
    };

    /// In the order in which the pieces were highlighted, which is the order in which they are cleared.
    std::vector<Shown> boardPieces;
    std::deque<Handle<BoardSpriteRenderer>> pool;
    Handle<SceneObject> m_RootCells;
    Handle<BoardSpriteRenderer> m_SpriteRendererTemplate;
    Handle<Board> board;
};

}  // namespace VEXO::Castellune
