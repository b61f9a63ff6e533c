#pragma once

#include "core/objects/IDependencies.h"
#include "engine/events/BoundEvent.h"
#include "world/trading/BoardTrader.h"

namespace engine {
class Animator;
}

namespace VEXO::Castellune {

/// A trader that blocks its cell until it is paid. Its machine plays the opening on the bool "trade", calls
/// `OpeningFinished` at the end of that, and holds the open pose on "tradeComplete". A saver also keeps its `open`.
class BoardDoor : public BoardTrader, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardDoor>& type);

    /// True from the moment of payment, well before the door lets anybody through.
    bool Open() const { return open; }
    /// A door that has been paid stays open, and an open one counts as paid, whichever of the two a save holds and in
    /// whichever order it gives them.
    void SetOpen(bool value);
    void UpdateOpen(bool isOpen);
    void OpenBegin();
    void OpeningFinished() { opening = false; }

    Routine Trade() override;

    void CheckDependencies() override;
    void RefreshDependencies() override {}

    /// Raised when the opening begins.
    BoundEvent<> onOpen;

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateOpen(open); }
    /// An open door has been paid.
    int FewestTrades() const override { return open ? 1 : 0; }
    /// A paid door opens, so that a count read from the spot's entry opens a door whose own entry is damaged.
    void FollowTradeCount() override;

private:
    bool open = false;
    Handle<Animator> animator;
    Handle<BoardPiece> piece;
    bool opening = false;
};

}  // namespace VEXO::Castellune
