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
    void SetOpen(bool value) { open = value; }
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
    /// An open door has been paid. Its saver keeps `open` before the count, so that a count read below 1 takes this.
    int FewestTrades() const override { return open ? 1 : 0; }

private:
    bool open = false;
    Handle<Animator> animator;
    Handle<BoardPiece> piece;
    bool opening = false;
};

}  // namespace VEXO::Castellune
