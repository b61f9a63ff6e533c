// How a board finds its links, its place in the tree and its pieces from the objects around it.
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/session/BoardController.h"
#include "engine/picking/Collider.h"
#include "engine/tilemaps/Grid.h"
#include "presentation/renderers/BoardRenderer.h"

namespace VEXO::Castellune {
namespace {

constexpr std::string_view SubBoardsName = "SubBoards";
constexpr std::string_view NavigationLayerPath = "Layers/Navigation";

/// Fills an empty link from the object's own components, and tells whether that changed it.
template <class T>
bool Fill(Handle<T>& link, const SceneObject* object)
{
    // A live link is kept, so a second component added later does not replace it. A missing object
    // counts as no change, so callers may pass the result of `Find` as it is.
    if (link || object == nullptr) {
        return false;
    }
    link = object->GetComponent<T>();
    return link != nullptr;
}

}  // namespace

void Board::OnLoaded()
{
    // This empties `subBoards`, so a child that registered earlier drops out of the list. It
    // returns when its own `RefreshParent` runs again in `OnAllLoaded`.
    RefreshDependencies();
    // Already here, so that the whole tree stands by the time anybody's second step looks at it.
    RefreshParent(nullptr);
    RefreshContainers();
}

void Board::OnAllLoaded()
{
    // The sub-boards are left out because they get their own `OnAllLoaded`.
    RefreshHierarchy(false);
}

void Board::RefreshDependencies()
{
    grid = GetComponent<engine::Grid>();
    const SceneObject* container = object().Find(SubBoardsName);
    subBoardsContainer = container != nullptr ? &container->transform() : nullptr;
    // The list is not searched for here: sub-boards enter it one by one through `AddBoard`.
    subBoards.clear();
    RefreshContainers();
}

void Board::RefreshHierarchy(bool includeSubBoards, ChangeList* changes)
{
    // `AddBoard` hands no change list on to `SetRootBoard`, so comparing with these old links is
    // what brings a new root or parent into `changes`.
    const Handle<Board> oldRoot = root;
    const Handle<Board> oldParent = parent;
    RefreshParent(changes);

    bool changed = root != oldRoot || parent != oldParent;
    // `|=` runs every step, where `||` would skip the rest after the first change. The order
    // matters too: `RefreshPieces` walks the containers gathered here, and takes its grid from the
    // parent found before.
    changed |= RefreshContainers();
    changed |= RefreshPieces(changes);
    if (includeSubBoards) {
        changed |= RefreshSubBoards(changes);
    }
    if (changed) {
        NoteChange(changes, *this);
    }
}

void Board::RefreshParent(ChangeList* changes)
{
    const SceneObject* above = object().Parent();
    // The search starts at the object above, so that a board does not find itself. A parent that
    // is switched off still counts.
    if (Board* found = above != nullptr ? above->GetComponentInParent<Board>(Search::IncludeInactive) : nullptr) {
        found->AddBoard(this);
    } else {
        parent = nullptr;
        SetRootBoard(this, changes);
    }
}

bool Board::RefreshContainers()
{
    bool changed = Fill(boardRenderer, &object());
    changed |= Fill(boardController, &object());
    changed |= Fill(navigationComposite, object().Find(NavigationLayerPath));
    if (navigationComposite) {
        RefreshNavigation();
    }

    const std::size_t oldCount = piecesContainers.size();
    piecesContainers.clear();
    if (const SceneObject* layers = object().Find(LayersName)) {
        for (const SceneObject* layer : layers->Children()) {
            piecesContainers.emplace_back(&layer->transform());
        }
    }
    // Only the number of layers is compared: going from 3 to 4 is a change, a new order is not.
    return changed || piecesContainers.size() != oldCount;
}

bool Board::RefreshPieces(ChangeList* changes)
{
    // The list is built anew from the objects under the layers, so destroyed pieces drop out. The
    // old one is kept only for the comparison at the end.
    const PieceList oldPieces = std::exchange(pieces, {});
    for (const Transform* container : piecesContainers) {
        for (BoardPiece* piece : container->GetComponentsInChildren<BoardPiece>()) {
            pieces.emplace_back(piece);
        }
    }
    // A board without a grid is reported when it is created.
    if (Grid() != nullptr) {
        for (BoardPiece* piece : pieces) {
            // Read before the update, which overwrites it.
            const Vec3i oldCell = piece->Cell();
            if (piece->UpdateCellFromPosition(*this) != oldCell) {
                NoteChange(changes, *piece);
            }
            piece->RefreshHierarchy(changes);
        }
    }
    // Order does not matter: A, B turning into B, A is no change, while a lost or added piece is.
    return !std::ranges::is_permutation(pieces, oldPieces);
}

bool Board::RefreshSubBoards(ChangeList* changes)
{
    const SceneObject& container = subBoardsContainer->object();
    // Drops sub-boards that were destroyed or whose object has been moved out of the container.
    const std::size_t dropped = std::erase_if(subBoards, [&](const Handle<Board>& subBoard) {
        return !subBoard || subBoard->object().Parent() != &container;
    });
    // The loop goes over the objects, not over `subBoards`, because each child's
    // `RefreshHierarchy` may append to that list through `AddBoard`.
    for (const SceneObject* child : container.Children()) {
        if (auto* subBoard = child->GetComponent<Board>()) {
            subBoard->RefreshHierarchy(true, changes);
        }
    }
    // A board that is new here notes its own change, so only the dropped ones count.
    return dropped > 0;
}

void Board::AddBoard(Board* subBoard)
{
    const Handle added(subBoard);
    added->SetParentBoard(this);
    // A board is listed once however often it is added, but `BoardAdded` is raised on each call.
    if (std::ranges::count(subBoards, added) == 0) {
        subBoards.push_back(added);
    }
    added->SetRootBoard(root);
    BoardAdded.Raise(*this, *added);
}

void Board::RemoveBoard(Board* subBoard)
{
    // The event is raised only for a board that was listed. Its parent and root links stay as they
    // were.
    if (subBoard != nullptr && std::erase(subBoards, Handle(subBoard)) > 0) {
        BoardRemoved.Raise(*this, *subBoard);
    }
}

void Board::SetParentBoard(Board* board)
{
    parent = board;
    // The object moves only when the new parent has a container and it is not in there yet. Null
    // clears the link and leaves the object in place.
    if (parent && parent->subBoardsContainer && object().Parent() != &parent->subBoardsContainer->object()) {
        object().SetParent(&parent->subBoardsContainer->object());
    }
}

void Board::SetRootBoard(Board* board, ChangeList* changes)
{
    // An unchanged root ends the walk here. Otherwise it goes down the tree: if B, with C below
    // it, is put under A, B takes A's root and then hands it on to C.
    if (root == board) {
        return;
    }
    NoteChange(changes, *this);
    root = board;
    for (Board* subBoard : Searched(true)) {
        subBoard->SetRootBoard(board, changes);
    }
}

void Board::CleanSubBoards()
{
    // Only handles whose board is gone are removed, and no event is raised.
    std::erase_if(subBoards, [](const Handle<Board>& subBoard) { return !subBoard; });
}

}  // namespace VEXO::Castellune
