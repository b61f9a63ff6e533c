/*
 * Turns a paid trade into an open door, keeping the open flag and the trade count in step. The
 * flag is set first, while the opening animation and the call that makes the piece walkable follow
 * the payment. UpdateOpen is the one place that passes the state on to piece and animator.
 */
#include "world/trading/BoardDoor.h"

#include <utility>

#include "board/pieces/BoardPiece.h"
#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void BoardDoor::Describe(TypeBuilder<BoardDoor>& type)
{
    type.Base<BoardTrader>()
        .Field("onOpen", &BoardDoor::onOpen)
        .Field("open", &BoardDoor::Open, &BoardDoor::SetOpen)
        .Field("animator", &BoardDoor::animator)
        .Field("piece", &BoardDoor::piece)
        .Method("OpeningFinished", &BoardDoor::OpeningFinished);
}

void BoardDoor::SetOpen(bool value)
{
    // A count above zero overrules false, so a paid door cannot be closed this way.
    open = value || TradeCount() > 0;
    SetTradeCount(TradeCount());
}

void BoardDoor::FollowTradeCount()
{
    open = open || TradeCount() > 0;
    // Before creation only the flag changes; OnCreated passes it on once the links are checked.
    if (IsCreated()) {
        UpdateOpen(open);
    }
}

void BoardDoor::UpdateOpen(bool isOpen)
{
    piece->SetWalkable(isOpen);
    animator->SetBool("tradeComplete", isOpen);
}

void BoardDoor::OpenBegin()
{
    animator->SetBool("trade", true);
    opening = true;
}

Routine BoardDoor::Trade()
{
    // Before the payment, so that the save which that causes never holds one without the other.
    const bool wasOpen = std::exchange(open, true);
    co_await BoardTrader::Trade();
    if (wasOpen) {
        co_return;  // No opening would play, so none would ever finish.
    }
    OpenBegin();
    onOpen.Raise();
    // Only OpeningFinished ends this wait. The flag it clears is set before onOpen is raised, so a
    // listener may finish the opening at once.
    co_await While([this] { return opening; });
    UpdateOpen(open);
}

void BoardDoor::CheckDependencies()
{
    RequireLink(animator, "no animator found in ", *this);
    RequireLink(piece, "no piece found in ", *this);
}

void BoardDoor::OnCreated()
{
    BoardTrader::OnCreated();
    CheckDependencies();
    UpdateOpen(open);
}

}  // namespace VEXO::Castellune
