#pragma once

#include "board/interactors/BoardPieceInteractor.h"
#include "shell/saves/ISaveCallbackReceiver.h"
#include "world/trading/BoardTradingBubbleView.h"

namespace VEXO::Castellune {

class BoardTrader;
class BoardTradingSpotSystem;

/// The cell on which the child pays a trader. Its sensor area wakes the trader and shows the price. It shrinks away
/// once the trader is spent, so it needs an object of its own.
class BoardTradingSpot final : public BoardPieceInteractor, public ISaveCallbackReceiver {
public:
    static void Describe(TypeBuilder<BoardTradingSpot>& type);

    BoardTradingBubbleView::Type TradingBubbleType() const { return tradingBubbleType; }
    /// Where the price bubble goes.
    const Handle<Transform>& TradingRoot() const { return tradingRoot; }
    const Handle<BoardTrader>& Trader() const { return trader; }

    void RefreshSize();

    Routine OnEnter(Handle<BoardPiece> piece, Handle<Board> board) override;
    Routine OnExit(Handle<BoardPiece> piece, Handle<Board> board) override;
    Routine OnEnterSensor(Handle<BoardPiece> piece, Handle<Board> board) override;
    Routine OnExitSensor(Handle<BoardPiece> piece, Handle<Board> board) override;

    void OnBeforeSave() override {}
    void OnAfterLoad() override;

    Event<BoardTradingSpot&> onTrade;
    Event<BoardTradingSpot&> onTradeFailure;
    /// Takes the place of the interactor's event of this name.
    Event<BoardTradingSpot&> onExit;
    /// These two are raised only while a trade remains.
    Event<BoardTradingSpot&> onEnterInfluence;
    Event<BoardTradingSpot&> onExitInfluence;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void Resize(float from, float to, Ease ease);

    Handle<BoardTradingSpotSystem> tradingSpotSystem;
    Handle<BoardTrader> trader;
    Handle<Transform> tradingRoot;
    BoardTradingBubbleView::Type tradingBubbleType = BoardTradingBubbleView::Type::Trading;
    Task resizing;
};

}  // namespace VEXO::Castellune
