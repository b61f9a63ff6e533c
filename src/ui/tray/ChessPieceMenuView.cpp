/*
 * Holds the tray's entries and passes touches on them to the registered controllers. When the view
 * is created, a relay is hooked to each of an entry's four gestures; it calls the matching handler
 * on the controllers in the order they were added. Controllers may come and go at any time, even
 * from within a handler.
 */
#include "ui/tray/ChessPieceMenuView.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"
#include "legacy/tweens/AnimationUtils.h"

namespace VEXO::Castellune {

namespace {

constexpr float ShowActiveSeconds = 0.5F;

}  // namespace

void ChessPieceMenuView::Describe(TypeBuilder<ChessPieceMenuView>& type)
{
    type.Base<View>().Field("chessPieceViews", &ChessPieceMenuView::chessPieceViews);
}

ChessPieceView* ChessPieceMenuView::GetChessPieceView(std::string_view id) const
{
    const auto found = std::ranges::find_if(chessPieceViews, [id](const auto& view) { return view->PieceID() == id; });
    return found == chessPieceViews.end() ? nullptr : found->get();
}

// False for a hidden entry, even when just one other is visible, and false as soon as two are
// visible.
bool ChessPieceMenuView::IsOnlyVisible(const ChessPieceView& entry) const
{
    const auto shows = [](const ChessPieceView* view) { return view->Root()->object().IsActiveInHierarchy(); };
    return shows(&entry) && std::ranges::count_if(chessPieceViews, shows) == 1;
}

// Not a coroutine itself: the entries with an amount above zero are picked at the call, so one
// that gains its first piece later is not animated.
Routine ChessPieceMenuView::ShowActivePieces(bool show)
{
    std::vector<Handle<Transform>> roots;
    for (const auto& view : chessPieceViews) {
        if (view->Amount() > 0) {
            roots.push_back(view->Root());
        }
    }
    return show ? AnimationUtils::Scale(0.0F, 1.0F, ShowActiveSeconds, Ease::BounceOut, std::move(roots))
                : AnimationUtils::Scale(1.0F, 0.0F, ShowActiveSeconds, Ease::BackIn, std::move(roots));
}

void ChessPieceMenuView::AddController(IChessPieceMenuViewController& controller)
{
    // A second listing would deliver every gesture to the controller twice.
    if (std::ranges::find(controllers, &controller) == controllers.end()) {
        controllers.push_back(&controller);
    }
}

void ChessPieceMenuView::RemoveController(IChessPieceMenuViewController& controller)
{
    // Removing a controller that is not listed does nothing, so callers need not check first.
    std::erase(controllers, &controller);
}

void ChessPieceMenuView::OnCreated()
{
    for (const auto& view : chessPieceViews) {
        Relay(view->onPointerDown, &IChessPieceMenuViewController::OnPointerDown);
        Relay(view->onBeginDrag, &IChessPieceMenuViewController::OnBeginDrag);
        Relay(view->onEndDrag, &IChessPieceMenuViewController::OnEndDrag);
        Relay(view->onDrag, &IChessPieceMenuViewController::OnDrag);
    }
}

// The handler is a pointer to a member of the interface, which lets one function serve all four
// gestures.
void ChessPieceMenuView::Relay(ChessPieceView::Gesture& gesture, Handler handler)
{
    gesture.Add(this, [this, handler](ChessPieceView& entry, Vec3 position) {
        // Walks a copy, since a handler that adds or removes controllers would invalidate
        // iterators into the list. One added during a gesture event hears from the next event on.
        for (IChessPieceMenuViewController* controller : std::vector(controllers)) {
            // An earlier controller may have removed it.
            if (std::ranges::find(controllers, controller) != controllers.end()) {
                (controller->*handler)(entry, position);
            }
        }
    });
}

void ChessPieceMenuViewController::Describe(TypeBuilder<ChessPieceMenuViewController>& type)
{
    type.Base<Component>();
}

void ChessPieceMenuViewSystemInstaller::Describe(TypeBuilder<ChessPieceMenuViewSystemInstaller>& type)
{
    // The member comes from the ServiceInstaller base, as this class adds none of its own.
    type.Base<Installer>().Field("chessPieceViewMenu", &ChessPieceMenuViewSystemInstaller::service);
}

}  // namespace VEXO::Castellune
