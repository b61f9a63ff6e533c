/*
 * Answers point and bounds queries for a board's navigation layer together with those of the
 * composite boards merged into it. No united shape is stored: each query walks the board tree
 * anew, so a board that joins, leaves or is hidden needs no rebuild. `Covers` and `Collect` make
 * that walk, and `IsMerged` decides for both which branches they enter.
 */
#include "board/model/BoardCollider.h"

#include "board/model/Board.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {
namespace {

// A refused sub-board takes everything below it out of the walk as well.
bool IsMerged(const Handle<Board>& subBoard)
{
    return subBoard && subBoard->Composite() && subBoard->object().IsActiveSelf();
}

}  // namespace

void BoardCollider::Describe(TypeBuilder<BoardCollider>& type)
{
    type.Base<Collider2D>();
}

bool BoardCollider::OverlapPoint(Vec2 worldPoint) const
{
    return Covers(Owner(), worldPoint);
}

Bounds BoardCollider::WorldBounds() const
{
    std::optional<Bounds> united;
    for (const Collider2D* part : Parts()) {
        const Bounds bounds = part->WorldBounds();
        // An empty layer lies at the origin, which may be far from the board.
        if (bounds.size.x <= 0.0F) {
            continue;
        }
        // The first part with a width starts the union, so no default box at the origin gets in.
        // Layers from 2 to 5 and from 7 to 9 give 2 to 9, gap included.
        united = united.value_or(bounds);
        united->Encapsulate(bounds);
    }
    return united.value_or(Bounds{transform().Position(), {}});
}

std::vector<const Collider2D*> BoardCollider::Parts() const
{
    std::vector<const Collider2D*> parts;
    Collect(Owner(), parts);
    return parts;
}

bool BoardCollider::Covers(const Board& board, Vec2 worldPoint)
{
    // Asks the layer's own collider and not `Navigation()`, which may be this very collider and
    // would call back here without end.
    return (board.navigationComposite && board.navigationComposite->OverlapPoint(worldPoint)) ||
           std::ranges::any_of(board.subBoards, [&](const auto& subBoard) {
               return IsMerged(subBoard) && Covers(*subBoard, worldPoint);
           });
}

void BoardCollider::Collect(const Board& board, std::vector<const Collider2D*>& parts)
{
    if (board.navigationComposite) {
        // A board comes before its sub-boards. `CellSnapshot` compares the parts in order and
        // relies on this.
        parts.push_back(board.navigationComposite);
    }
    for (const Handle<Board>& subBoard : board.subBoards) {
        if (IsMerged(subBoard)) {
            Collect(*subBoard, parts);
        }
    }
}

const Board& BoardCollider::Owner() const
{
    // Looked up on first use and then kept, hence `mutable`.
    if (!board) {
        board = GetComponent<Board>();
    }
    return *board;
}

}  // namespace VEXO::Castellune
