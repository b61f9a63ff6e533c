/*
 * Draws a board tree as coloured boxes whenever the overlay asks, from `OnEnabled` until
 * `OnDisabled`. `Draw` finds the board and checks it, then `DrawTree` goes down the sub-boards,
 * the camera zones follow, and the pointer comes last. The flags choose what is drawn.
 * `SetScenePosition` draws nothing itself; it leaves a point that `DrawPointer` reads at the next
 * draw.
 */
#include "board/model/BoardGizmos.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Overlay.h"
#include "engine/input/Input.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tilemaps/Grid.h"
#include "presentation/cameras/VirtualCameraTrigger.h"

namespace VEXO::Castellune {
namespace {

constexpr float DotRadius = 0.15F;

// `DrawTree` and `DrawPointer` use the grid and the navigation without a further check, so a board
// has to pass here first.
bool IsDrawable(const Board* board)
{
    return board != nullptr && board->Grid() != nullptr && board->Navigation() != nullptr;
}

}  // namespace

void BoardGizmos::Describe(TypeBuilder<BoardGizmos>& type)
{
    // `insideScene` and `scenePosition` are not described, since `SetScenePosition` supplies them
    // while running.
    type.Base<Component>()
        .Field("board", &BoardGizmos::board)
        .Field("pointerGizmo", &BoardGizmos::pointerGizmo)
        .Field("boundsGizmo", &BoardGizmos::boundsGizmo)
        .Field("navigationGizmo", &BoardGizmos::navigationGizmo)
        .Field("zeroCellGizmo", &BoardGizmos::zeroCellGizmo)
        .Field("nameGizmo", &BoardGizmos::nameGizmo)
        .Field("pointerCellColor", &BoardGizmos::pointerCellColor)
        .Field("navigableCellColor", &BoardGizmos::navigableCellColor)
        .Field("notNavigableCellColor", &BoardGizmos::notNavigableCellColor)
        .Field("zeroCellColor", &BoardGizmos::zeroCellColor);
}

void BoardGizmos::OnEnabled()
{
    // Registered under `this`, the key by which `OnDisabled` removes it again.
    Overlay::Drawing().Add(this, &BoardGizmos::Draw);
}

void BoardGizmos::OnDisabled()
{
    Overlay::Drawing().Remove(this);
}

void BoardGizmos::SetScenePosition(bool inside, Vec3 position)
{
    insideScene = inside;
    scenePosition = position;
}

void BoardGizmos::Draw(Overlay& overlay)
{
    // A board that is already set is kept. Otherwise the one on the same object is taken, and
    // looked for again at each draw until found.
    if (!board) {
        board = GetComponent<Board>();
    }
    if (!IsDrawable(board)) {
        return;
    }
    DrawTree(overlay, *board);
    // This search already reaches the zones of the sub-boards. Inside `DrawTree` it would draw
    // them again for each board above them.
    for (const auto* zone : board->GetComponentsInChildren<VirtualCameraCollider2DTrigger>()) {
        zone->DrawGizmo(overlay);
    }
    if (pointerGizmo) {
        DrawPointer(overlay);
    }
}

void BoardGizmos::DrawTree(Overlay& overlay, const Board& drawn) const
{
    const Color color = drawn.Navigable() ? navigableCellColor : notNavigableCellColor;
    const Vec3 cellSize = drawn.Grid()->cellSize;
    if (boundsGizmo) {
        const Bounds bounds = drawn.Navigation()->WorldBounds();
        overlay.WireBox(bounds.center, bounds.size, color);
        // Pieces of separate sub-boards are left out here, as the recursion below reaches them.
        for (const BoardPiece* piece : drawn.GetPieces(false)) {
            piece->DrawGizmo(overlay);
        }
    }
    if (navigationGizmo) {
        // The cells are enumerated anew at each draw, which makes this the costly option on a
        // large board.
        for (const Vec3& centre : drawn.GetCellCenteredPositions()) {
            overlay.Box(centre, cellSize, color);
        }
    }
    if (zeroCellGizmo) {
        // The cell at (0, 0, 0) is marked even where the board has no such cell.
        const Vec3 centre = drawn.CellToWorldCentered({});
        overlay.Box(centre, cellSize, zeroCellColor);
        overlay.Sphere(centre, DotRadius, zeroCellColor);
    }
    for (const Board* subBoard : drawn.SubBoards()) {
        // A sub-board without grid or navigation ends its branch, so nothing below it is drawn
        // either.
        if (IsDrawable(subBoard)) {
            DrawTree(overlay, *subBoard);
        }
    }
}

void BoardGizmos::DrawPointer(Overlay& overlay) const
{
    // The mouse position needs a main camera to become a world point; a given scene point does
    // not.
    if (!insideScene && Camera::Main() == nullptr) {
        return;
    }
    const Vec3 pointer = insideScene ? scenePosition : Camera::Main()->ScreenToWorld(GetInput().MousePosition());
    // Snaps to the middle of the cell: with unit cells from the origin, (2.3, 1.7) becomes (2.5,
    // 1.5).
    const Vec3 centre = board->NormalizeWorld(pointer);
    const Vec3 cellSize = board->Grid()->cellSize;
    // On a cell, the large box marks the pointer and the half-sized one tells whether the cell is
    // navigable. Anywhere else, over separate sub-boards too, there is a single box in the colour
    // for not navigable.
    if (board->ContainsCell(centre, false)) {
        overlay.Box(centre, cellSize, pointerCellColor);
        overlay.Box(centre, cellSize * 0.5F,
                    board->IsNavigableCell(centre, false) ? navigableCellColor : notNavigableCellColor);
    } else {
        overlay.Box(centre, cellSize, notNavigableCellColor);
    }
    // The dot stays at the pointer itself, not at the snapped middle, and takes the depth of this
    // object.
    overlay.Sphere(Vec3(Vec2(pointer), transform().Position().z), DotRadius, Blue);
}

}  // namespace VEXO::Castellune
