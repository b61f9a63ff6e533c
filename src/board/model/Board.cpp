// A board's own state: its flags, its colliders, its touches and its looks.
#include "board/model/Board.h"

#include "board/model/BoardCollider.h"
#include "board/pieces/BoardPiece.h"
#include "board/session/BoardController.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tilemaps/Grid.h"
#include "presentation/renderers/BoardRenderer.h"

namespace VEXO::Castellune {

void Board::Describe(TypeBuilder<Board>& type)
{
    type.Base<Component>()
        .Field("boardController", &Board::boardController)
        .Field("boardRenderer", &Board::boardRenderer)
        .Field("navigationComposite", &Board::navigationComposite)
        .Field("cells", &Board::cells)
        .Field("obstacles", &Board::obstacles)
        .Field("composite", &Board::composite)
        .Field("navigable", &Board::navigable)
        .Field("interior", &Board::interior)
        .Property("root", &Board::Root)
        .Property("parent", &Board::Parent)
        .Property("subBoards", &Board::SubBoards)
        .Property("pieces", &Board::Pieces);
}

void Board::OnCreated()
{
    CheckDependencies();
}

// Throws at the first link that is missing. The grid is asked for through Grid(), so a composite
// board with a parent may do without one of its own.
void Board::CheckDependencies()
{
    const auto require = [this](bool present, std::string_view link) {
        if (!present) {
            throw MissingReferenceError(fmt::format("{} in board with name '{}'", link, object().Path()));
        }
    };
    require(subBoardsContainer != nullptr, "subBoardContainer");
    require(navigation != nullptr, "collider");
    require(Grid() != nullptr, "grid");
}

// Climbs until it meets a board that is not composite or has no parent, and takes that board's
// grid. With composite C inside composite B inside plain A, both B and C use the grid of A.
// GetSelf climbs in the same way.
Grid* Board::Grid() const
{
    return composite && parent ? parent->Grid() : grid.get();
}

Board* Board::GetSelf()
{
    return composite && parent ? parent->GetSelf() : this;
}

// Composite sub-boards are always included, and the flag adds the others. Only direct children are
// listed, so callers recurse for deeper ones.
std::vector<Board*> Board::Searched(bool includeSubBoards) const
{
    std::vector<Board*> searched;
    for (Board* subBoard : subBoards) {
        if (subBoard != nullptr && (includeSubBoards || subBoard->composite)) {
            searched.push_back(subBoard);
        }
    }
    return searched;
}

// The search goes down through composite sub-boards alone, so a composite board below one that is
// not composite gives false.
bool Board::IsSubBoardComposite(const Board* board) const
{
    return std::ranges::any_of(Searched(false), [board](const Board* subBoard) {
        return subBoard == board || subBoard->IsSubBoardComposite(board);
    });
}

void Board::SetComposite(bool value)
{
    // Nothing is refreshed when the value stays the same, since a refresh can destroy or add a
    // collider.
    if (std::exchange(composite, value) != value) {
        RefreshNavigation();
    }
}

void Board::SetNavigable(bool value)
{
    if (composite) {
        // A composite board ignores the argument and follows its parent; without a parent it keeps
        // the flag it has.
        navigable = parent ? parent->navigable : navigable;
        return;
    }
    // Set before the loop, because a composite sub-board copies the flag from its parent and not
    // from the argument.
    navigable = value;
    for (Board* subBoard : Searched(false)) {
        subBoard->SetNavigable(value);
    }
}

// On a board that is not composite the collider is only remembered, and comes into use once
// SetComposite(true) is called.
void Board::SetNavigation(Collider2D* layerCollider)
{
    navigationComposite = layerCollider;
    RefreshNavigation();
}

void Board::RefreshNavigation()
{
    auto* united = GetComponent<BoardCollider>();
    if (composite) {
        DestroyNow(united);
        navigation = navigationComposite;
    } else {
        // An existing collider is used again, so repeated refreshes do not pile up components.
        navigation = united != nullptr ? united : &object().AddComponent<BoardCollider>();
    }
}

void Board::SetCells(Collider2D* collider)
{
    cells = collider;
}

void Board::SetObstacles(Collider2D* collider)
{
    obstacles = collider;
}

void Board::OnPointerDown(const PointerEvent& event)
{
    const Vec3 position(event.worldPosition.x, event.worldPosition.y, 0.0F);
    // Raised for every press, so the second press of a double touch raises this event and then the
    // other.
    CellTouched.Raise(*this, position);
    if (event.clickCount == 2) {
        CellDoubleTouched.Raise(*this, position);
    }
}

void Board::Show(bool value, bool includeSubBoards, const BoardList& except)
{
    if (SceneObject* layers = object().Find(LayersName)) {
        layers->SetActive(value);
    }
    for (Board* subBoard : Searched(includeSubBoards)) {
        // A sub-board that is interior or listed in `except` is passed over with everything below
        // it, because the descent stops there.
        if (!subBoard->interior && std::ranges::count(except, Handle(subBoard)) == 0) {
            subBoard->Show(value, includeSubBoards, except);
        }
    }
}

// Unlike Show, this reaches interior sub-boards too. A board without a renderer still passes the
// value on to those below it.
void Board::SetAlpha(float alpha, bool includeSubBoards, const BoardList& except)
{
    if (boardRenderer) {
        boardRenderer->SetAlpha(alpha);
    }
    for (Board* subBoard : Searched(includeSubBoards)) {
        if (std::ranges::count(except, Handle(subBoard)) == 0) {
            subBoard->SetAlpha(alpha, includeSubBoards, except);
        }
    }
}

}  // namespace VEXO::Castellune
