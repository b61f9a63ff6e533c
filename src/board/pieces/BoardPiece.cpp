/*
 * Keeps a piece's state and links it to a board that the caller passes in: the board converts
 * between cell and world position, provider assets supply moves and attacks, and the behavior
 * controller runs a turn whose resulting move is kept for the caller. `Configure` swaps the
 * piece's data and children, and then looks up the animator and interactors again, as loading also
 * does. Each interactor found is told which piece it belongs to.
 */
#include "board/pieces/BoardPiece.h"

#include "board/chess/BoardPieceMoveProvider.h"
#include "board/interactors/BoardPieceInteractor.h"
#include "board/model/IBoard.h"
#include "board/pieces/BoardPieceConfig.h"
#include "core/objects/GameObjectExtension.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Overlay.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "presentation/renderers/BoardPieceRenderer.h"
#include "presentation/skins/BoardPieceSkinner.h"
#include "presentation/skins/PieceSkins.h"

namespace VEXO::Castellune {
namespace {

using ProviderAssets = std::vector<Asset<BoardPieceMoveProviderBase>>;

// Builds a new list on each call, in the order of the assets. An entry must be set, since it is
// dereferenced.
IBoardPiece::ProviderList List(const ProviderAssets& assets)
{
    IBoardPiece::ProviderList list;
    for (const auto& asset : assets) {
        list.push_back(&*asset);
    }
    return list;
}

// The lists hold assets, so a provider of another sort, or null, fails the cast and is dropped
// without notice.
void AddIfAsset(ProviderAssets& assets, IBoardPieceMoveProvider* provider)
{
    if (auto* asset = dynamic_cast<BoardPieceMoveProviderBase*>(provider)) {
        assets.emplace_back(asset);
    }
}

}  // namespace

void BoardPiece::Describe(TypeBuilder<BoardPiece>& type)
{
    type.Base<Component>()
        .Field("type", &BoardPiece::pieceType)
        .Field("cell", &BoardPiece::cell)
        .Field("pieceName", &BoardPiece::pieceName)
        .Field("team", &BoardPiece::team)
        .Field("cullingRadius", &BoardPiece::cullingRadius)
        .Field("interactable", &BoardPiece::interactable)
        .Field("selected", &BoardPiece::selected)
        .Field("traversable", &BoardPiece::traversable)
        .Field("walkable", &BoardPiece::walkable)
        .Field("eatable", &BoardPiece::eatable)
        .Field("hasmove", &BoardPiece::hasmove)
        .Field("displayHint", &BoardPiece::displayHint)
        .Field("fellows", &BoardPiece::fellows)
        .Field("sensor", &BoardPiece::sensor)
        .Field("animator", &BoardPiece::animator)
        .Field("moveProvider", &BoardPiece::moveProvider)
        .Field("attackProvider", &BoardPiece::attackProvider)
        .Field("interactors", &BoardPiece::interactors)
        .Field("behaviorController", &BoardPiece::behaviorController);
    // Former names, which stored data may still use.
    type.Property("pieceType", &BoardPiece::pieceType)
        .Property("pieceAnimator", &BoardPiece::animator)
        .Property("behaviorManager", &BoardPiece::behaviorController);
}

void BoardPiece::OnLoaded()
{
    FindOwnParts();
}

void BoardPiece::OnStart()
{
    // Decided once, at start: a piece with a radius of 0 is not culled at all, and until this runs
    // every piece counts as in view.
    cullingInitialized = cullingRadius > 0.0F;
}

bool BoardPiece::IsCulled() const
{
    if (!cullingInitialized) {
        return false;
    }
    const Rect view = Camera::MainView();
    const Vec2 centre(WorldPosition());
    // Clamping gives the point of the view nearest to the centre, or the centre itself when it is
    // inside, at distance 0. With a view from (0, 0) to (10, 10), a piece at (13, 14) is nearest
    // to (10, 10), 5 away: a radius of 4 culls it, a radius of 5 does not.
    return glm::distance(centre, glm::clamp(centre, view.Min(), view.Max())) > cullingRadius;
}

void BoardPiece::DrawGizmo(Overlay& overlay) const
{
    constexpr Color Culled{1.0F, 0.0F, 0.0F};
    constexpr Color Visible{0.0F, 1.0F, 0.0F};
    constexpr Color Unwatched{0.5F, 0.5F, 0.5F};
    overlay.WireSphere(WorldPosition(), cullingRadius, !cullingInitialized ? Unwatched : IsCulled() ? Culled : Visible);
}

// Leaves the stored cell as it is, unlike the two methods below.
Vec3i BoardPiece::GetCellFromPosition(const IBoard& board) const
{
    return board.WorldToCell(WorldPosition());
}

Vec3i BoardPiece::SetCellFromPosition(const IBoard& board, Vec3 position)
{
    return cell = board.WorldToCell(position);
}

Vec3i BoardPiece::UpdateCellFromPosition(const IBoard& board)
{
    return SetCellFromPosition(board, WorldPosition());
}

void BoardPiece::UpdatePositionFromCell(const IBoard& board)
{
    // Goes to the centre of the cell, so any offset that the piece had within it is lost.
    transform().SetPosition(board.CellToWorldCentered(cell));
}

void BoardPiece::SetSensor(BoardPieceSensor* value)
{
    sensor = value;
}

Routine BoardPiece::OnEaten(Handle<BoardPiece> hunter, Handle<Board> board)
{
    // By index, since a reaction may configure the piece anew.
    for (std::size_t index = 0; index < interactors.size(); ++index) {
        // Time may pass while an earlier reaction is awaited, so the handle is tested when its
        // turn comes.
        if (interactors[index]) {
            co_await interactors[index]->OnEaten(hunter, board);
        }
    }
}

IBoardPiece::ProviderList BoardPiece::MoveProviders() const
{
    return List(moveProvider);
}

IBoardPiece::ProviderList BoardPiece::AttakProviders() const
{
    return List(attackProvider);
}

void BoardPiece::AddMoveProvider(IBoardPieceMoveProvider* provider)
{
    AddIfAsset(moveProvider, provider);
}

void BoardPiece::AddAttakProvider(IBoardPieceMoveProvider* provider)
{
    AddIfAsset(attackProvider, provider);
}

bool BoardPiece::CanBehav(IBoard& board)
{
    return behaviorController.CanBehave(*this, board);
}

Routine BoardPiece::ComputeBehavior(Handle<IBoard> board)
{
    // Cleared before the check, so that a piece that cannot act does not report the move of an
    // earlier turn.
    behaviorsMoves.clear();
    if (!CanBehav(*board)) {
        co_return;
    }
    const Routine behavior = behaviorController.ComputeBehavior(this, board);
    // Stepped by hand, passing each value on, so that the routine is still here to be read once it
    // has ended.
    while (behavior.Step()) {
        co_yield behavior.Current();
    }
    // The last value tells the outcome: a `BoardMove` is recorded, and anything else leaves the
    // list empty.
    if (const auto* move = behavior.Current().If<BoardMove>()) {
        behaviorsMoves.push_back(*move);
    }
}

// Members that the config does not carry, such as `walkable`, `fellows` and `sensor`, keep their
// values.
void BoardPiece::Configure(const BoardPieceConfig& config)
{
    pieceName = config.pieceName;
    pieceType = config.boardPiecetype;
    team = config.team;
    traversable = config.traversable;
    eatable = config.eatable;
    moveProvider = config.moveProviders;
    attackProvider = config.attackProvider;

    // The old children must go first, since clearing later would take the new copies too.
    GameObjectExtension::ClearAllChild(&object());
    for (const SceneObject* part : config.dependencies) {
        Instantiate(part, &object()).transform().SetLocalScale(Vec3(1.0F));
    }
    // Has to follow the swap of children, or the animator would still be the one from before it.
    RefreshDependencies();

    // A config without a skin leaves the skinner alone.
    if (const auto* renderer = GetComponent<BoardPieceRenderer>(); renderer != nullptr && config.pieceSkin) {
        Handle(renderer->PieceSkinner())->ApplySkin(config.pieceSkin);
    }
    // For example, the name "Rook" and the team "White" give "Rook_White".
    object().name = pieceName + "_" + team;
}

void BoardPiece::RefreshDependencies()
{
    for (IDependencies* part : GetComponentsInChildren<IDependencies>()) {
        // The piece implements `IDependencies` too, so calling it here would recurse without end.
        if (part != this) {
            part->RefreshDependencies();
        }
    }
    FindOwnParts();
}

void BoardPiece::FindOwnParts()
{
    RefreshHierarchy();
    for (BoardPieceInteractor* interactor : interactors) {
        interactor->SetBoardPiece(this);
    }
}

void BoardPiece::RefreshHierarchy(ChangeList* changes)
{
    // Interactors are sought on this object alone, while the animator may sit on a child.
    const auto found = object().GetComponents<BoardPieceInteractor>();
    const auto oldInteractors = std::exchange(interactors, {found.begin(), found.end()});
    const auto oldAnimator = std::exchange(animator, GetComponentInChildren<BoardPieceAnimator>());

    // An interactor counts as new when the old list lacks it. Only that or a different animator is
    // noted as a change, so a mere reordering is not.
    const auto isNew = [&](const auto& interactor) { return std::ranges::count(oldInteractors, interactor) == 0; };
    if (animator != oldAnimator || std::ranges::any_of(interactors, isNew)) {
        NoteChange(changes, *this);
    }
}

}  // namespace VEXO::Castellune
