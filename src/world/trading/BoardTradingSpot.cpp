/*
 * Turns a piece's steps on and around one cell into calls on the trader. Each step also raises an
 * event that carries the spot, and `BoardTradingSpotSystem` moves the price bubble by these. The
 * spot's size follows the trader: 1 while a trade remains and 0 once it is spent, though it also
 * shrinks during a trade and grows back on leaving.
 */
#include "world/trading/BoardTradingSpot.h"

#include "engine/reflection/TypeBuilder.h"
#include "legacy/tweens/AnimationUtils.h"
#include "world/trading/BoardTrader.h"
#include "world/trading/BoardTradingSpotSystem.h"

namespace VEXO::Castellune {

namespace {

constexpr float ResizeTime = 0.5F;

}  // namespace

void BoardTradingSpot::Describe(TypeBuilder<BoardTradingSpot>& type)
{
    type.Base<BoardPieceInteractor>()
        .Inject(&BoardTradingSpot::tradingSpotSystem)
        .Field("trader", &BoardTradingSpot::trader)
        .Field("tradingRoot", &BoardTradingSpot::tradingRoot)
        .Field("tradingBubbleType", &BoardTradingSpot::tradingBubbleType);
}

void BoardTradingSpot::OnCreated()
{
    BoardPieceInteractor::OnCreated();
    object().SetActive(trader->IsTradeMutiplicable());
    tradingSpotSystem->Enable(*this);
    RefreshSize();
}

void BoardTradingSpot::OnDestroyed()
{
    // The handle is empty when the system was destroyed first.
    if (tradingSpotSystem) {
        tradingSpotSystem->Disable(*this);
    }
}

void BoardTradingSpot::OnAfterLoad()
{
    // Loading can raise the count after `OnCreated` has set the scale to 1. The spot then goes to
    // 0 at once, without an animation.
    if (!trader->IsTradeMutiplicable()) {
        RefreshSize();
    }
}

void BoardTradingSpot::RefreshSize()
{
    transform().SetLocalScale(Vec3(trader->IsTradeMutiplicable() ? 1.0F : 0.0F));
}

void BoardTradingSpot::Resize(float from, float to, Ease ease)
{
    // A piece can leave while the spot still shrinks, and two animations would then write the same
    // scale.
    resizing.Stop();
    resizing = Start(AnimationUtils::Scale(&transform(), from, to, ResizeTime, ease));
}

Routine BoardTradingSpot::OnEnter(Handle<BoardPiece>, Handle<Board>)
{
    // A spent trader matches neither branch, as its requirements count as unmet too, so stepping
    // on its spot does nothing.
    if (trader->AreTradeRequirementsSatisfied()) {
        onTrade.Raise(*this);
        Resize(1.0F, 0.0F, Ease::BackIn);
        co_await trader->Trade();
    } else if (trader->IsTradeMutiplicable()) {
        onTradeFailure.Raise(*this);
        co_await trader->TradeFailure();
    }
}

Routine BoardTradingSpot::OnExit(Handle<BoardPiece>, Handle<Board>)
{
    onExit.Raise(*this);
    // The trade has already been counted here, so after the last one the spot stays shrunk.
    if (trader->IsTradeMutiplicable()) {
        Resize(transform().LocalScale().x, 1.0F, Ease::BackOut);
    }
    co_await NextFrame{};
}

Routine BoardTradingSpot::OnEnterSensor(Handle<BoardPiece>, Handle<Board>)
{
    if (trader->IsTradeMutiplicable()) {
        // Runs on the trader and is not awaited, so a long greeting does not hold up the piece's
        // step.
        trader->Start(trader->TradeEnterSensor());
        onEnterInfluence.Raise(*this);
    }
    co_await NextFrame{};
}

Routine BoardTradingSpot::OnExitSensor(Handle<BoardPiece>, Handle<Board>)
{
    if (trader->IsTradeMutiplicable()) {
        trader->Start(trader->TradeExitSensor());
        onExitInfluence.Raise(*this);
    }
    co_await NextFrame{};
}

}  // namespace VEXO::Castellune
