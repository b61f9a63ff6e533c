/*
 * Puts a shop's first item on display and lets its seller react to visitors, payments and
 * failures. Each reaction is a routine of timed cues, and sellerTask holds the one that is
 * running. With an animator, Act replaces the running routine by the new one; without it, a seller
 * can only hop when somebody enters.
 */
#include "world/trading/BoardShop.h"

#include "engine/animation/Animator.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/renderers/BoardObjectRenderer.h"
#include "world/pickups/ItemPicture.h"

namespace VEXO::Castellune {

namespace {

constexpr float WakingTime = 1.0F;
constexpr float CallingTime = 2.0F;
constexpr float RejoicingTime = 6.0F;
constexpr float ConsolingTime = 1.0F;
// Up and down take this long each, so a whole hop lasts 0.4 seconds.
constexpr float HalfHopTime = 0.2F;

}  // namespace

void BoardShop::Describe(TypeBuilder<BoardShop>& type)
{
    type.Base<BoardTrader>()
        .Inject(&BoardShop::audio)
        .Inject(&BoardShop::container)
        .Field("seller", &BoardShop::seller)
        .Field("sellerAnimator", &BoardShop::sellerAnimator)
        .Field("awake", &BoardShop::awake)
        .Field("call", &BoardShop::call)
        .Field("sleep", &BoardShop::sleep)
        .Field("happy", &BoardShop::happy)
        .Field("sad", &BoardShop::sad);
}

void BoardShop::OnStart()
{
    if (IsTradeMutiplicable()) {
        DisplayGoods();
    } else if (sellerAnimator) {
        sellerAnimator->SetTrigger("Sleep");
    }
}

void BoardShop::DisplayGoods()
{
    // Only the first of the goods is shown, and a shop without goods or a place for them shows
    // nothing.
    if (sells.empty() || SellRoot() == nullptr) {
        return;
    }
    const Item& goods = *sells.front().item;
    if (!goods.ItemPrefab()) {
        Log::Warning("The item " + goods.name + " has no template to put on display in " + object().Path());
        return;
    }
    SceneObject& display = Instantiate(goods.ItemPrefab(), &SellRoot()->object(), container);
    ReduceToPicture(display);
    DestroyNow(display.GetComponent<BoardObjectRenderer>());
    display.transform().SetLocalPosition(Vec3(0.0F));
}

Routine BoardShop::Trade()
{
    audio->PlayEventAtCamera(happy);
    if (sellerAnimator) {
        // Not awaited, so the seller rejoices while the payment runs and does not hold it up.
        Act(SellerTrade());
    }
    co_await BoardTrader::Trade();
}

Routine BoardShop::TradeFailure()
{
    if (sellerAnimator) {
        Act(SellerFailure());
    }
    co_await BoardTrader::TradeFailure();
}

Routine BoardShop::TradeEnterSensor()
{
    if (sellerAnimator) {
        // Entering again starts the call afresh, whereas a hop under way is left to finish. Hop
        // takes the seller's present position as its ground, so starting one in mid-air would
        // leave the seller too high.
        Act(SellerCallIn());
    } else if (seller && !sellerTask.IsRunning()) {
        sellerTask = Start(Hop());
    }
    co_await sellerTask;
}

Routine BoardShop::TradeExitSensor()
{
    if (sellerAnimator) {
        Act(SellerCallOut());
        co_await sellerTask;
    }
}

// Needs sellerAnimator, which the callers check. The old routine is stopped first, or its later
// cues would break into the new one; triggers it has set are then cleared before the new routine
// starts.
void BoardShop::Act(const Routine& routine)
{
    sellerTask.Stop();
    ResetTriggers();
    sellerTask = Start(routine);
}

void BoardShop::ResetTriggers()
{
    // A trigger newly used in Cue belongs in this list too, or Act would leave it set.
    for (const char* trigger : {"Call", "Talk", "Awake", "Idle", "Cheer", "Happy", "Sleep"}) {
        sellerAnimator->ResetTrigger(trigger);
    }
}

void BoardShop::Cue(const char* trigger, const Audio::AudioEvent* sound)
{
    sellerAnimator->SetTrigger(trigger);
    audio->PlayEventAtCamera(sound);
}

void BoardShop::TalkOrSleep()
{
    // Asked only when the waiting is over, so a trade made in the meantime counts.
    if (IsTradeMutiplicable()) {
        Cue("Talk", nullptr);
    } else {
        Cue("Sleep", sleep);
    }
}

Routine BoardShop::SellerCallIn()
{
    Cue("Awake", awake);
    co_await Seconds(WakingTime);
    Cue("Call", call);
    co_await Seconds(CallingTime);
    // Comes three seconds after waking, unless Act has replaced the routine by then.
    TalkOrSleep();
}

Routine BoardShop::SellerCallOut()
{
    Cue("Call", call);
    co_await Seconds(CallingTime);
    // Ends in sleep whatever IsTradeMutiplicable says, since the visitor has left.
    Cue("Sleep", sleep);
}

Routine BoardShop::SellerTrade()
{
    Cue("Happy", happy);
    co_await Seconds(RejoicingTime);
    TalkOrSleep();
}

Routine BoardShop::SellerFailure()
{
    Cue("Cheer", sad);
    co_await Seconds(ConsolingTime);
    Cue("Sleep", sleep);
}

Routine BoardShop::Hop()
{
    const Vec3 ground = seller->LocalPosition();
    const Vec3 top = ground + Vec3(0.0F, 1.0F, 0.0F);
    co_await AnimationUtils::Move(seller, ground, top, HalfHopTime, Ease::BackOut, false);
    // Comes back to the very point read at the start, so repeated hops do not let the seller
    // drift.
    co_await AnimationUtils::Move(seller, top, ground, HalfHopTime, Ease::BackOut, false);
}

}  // namespace VEXO::Castellune
