/*
 * Drives travelling, shrinking and end-of-state signals from the callbacks of an animator's
 * states. Work is handed over through `Init` before the state runs; updates then turn the state's
 * normalized time into a position or a scale. Leaving the state sets the final value first and
 * only then resolves the promise, so whoever waited finds the object in its end pose.
 */
#include "presentation/animators/StateAnims.h"

#include "board/pieces/BoardPiece.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {
namespace {

// Emptied after resolving, so leaving the same state again without a new `Init` signals nothing.
void ResolveAndDrop(std::optional<Deferred>& deferred)
{
    if (deferred) {
        deferred->Resolve();
    }
    deferred.reset();
}

}  // namespace

void TravelAnim::Describe(TypeBuilder<TravelAnim>& type)
{
    type.Base<StateBehaviour>().Field("beginingTime", &TravelAnim::beginingTime).Field("endTime", &TravelAnim::endTime);
}

void TravelAnim::Init(Handle<Transform> traveller, Vec3 from, Vec3 to, std::optional<Deferred> arrived)
{
    // Whoever waits for a journey that this one replaces must not wait for ever.
    ResolveAndDrop(m_Def);
    m_Transform = std::move(traveller);
    m_From = from;
    m_To = to;
    m_Def = std::move(arrived);
}

void TravelAnim::OnStateEnter(Animator&, const StateInfo&)
{
    PlaceAt(0.0F);
}

void TravelAnim::OnStateUpdate(Animator&, const StateInfo& state)
{
    // With a window from 0.25 to 0.75, a normalized time of 0.5 gives a progress of 0.5, and 0.75
    // already gives 1.
    PlaceAt(InverseLerp(beginingTime, endTime, state.normalizedTime));
}

void TravelAnim::OnStateExit(Animator&, const StateInfo&)
{
    // The last update may fall short of the end of the window, so the destination is set outright.
    PlaceAt(1.0F);
    // Without a traveller `PlaceAt` does nothing, so entering this state again moves nothing until
    // the next `Init`.
    m_Transform = nullptr;
    ResolveAndDrop(m_Def);
}

void TravelAnim::PlaceAt(float progress) const
{
    if (m_Transform) {
        m_Transform->SetPosition(Lerp(m_From, m_To, progress));
    }
}

void StartAnim::Describe(TypeBuilder<StartAnim>& type)
{
    type.Base<TravelAnim>();
}

void AttakAnim::Describe(TypeBuilder<AttakAnim>& type)
{
    type.Base<TravelAnim>();
}

void StompAnim::Describe(TypeBuilder<StompAnim>& type)
{
    type.Base<StateBehaviour>();
}

void StompAnim::Init(Handle<BoardPiece> piece, std::optional<Deferred> done)
{
    m_ToStomp = std::move(piece);
    m_Def = std::move(done);
}

void StompAnim::OnStateEnter(Animator&, const StateInfo& state)
{
    Log::Info(fmt::format("Stomp : {}", state.length));
}

void StompAnim::OnStateUpdate(Animator&, const StateInfo& state)
{
    // A quarter of the way through the state, the piece stands at a scale of 0.75.
    ScaleTo(1.0F - state.normalizedTime);
}

void StompAnim::OnStateExit(Animator&, const StateInfo&)
{
    ScaleTo(0.0F);
    ResolveAndDrop(m_Def);
}

void StompAnim::ScaleTo(float scale) const
{
    if (m_ToStomp) {
        m_ToStomp->transform().SetLocalScale(Vec3(scale));
    }
}

void EndAnim::Describe(TypeBuilder<EndAnim>& type)
{
    type.Base<StateBehaviour>();
}

void EndAnim::OnStateExit(Animator&, const StateInfo&)
{
    ResolveAndDrop(m_Def);
}

}  // namespace VEXO::Castellune
