// Behaviours for the states of a figure's machine. Each does nothing until it has been given work with `Init`.
#pragma once

#include <optional>

#include "board/Fwd.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/events/Promise.h"

namespace VEXO::Castellune {

/// Carries an object along a line during a window of its state. Leaving the state finishes the journey at once.
class TravelAnim : public StateBehaviour {
public:
    static void Describe(TypeBuilder<TravelAnim>& type);

    void Init(Handle<Transform> traveller, Vec3 from, Vec3 to, std::optional<Deferred> arrived);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo& state) override;

protected:
    TravelAnim() = default;

private:
    void PlaceAt(float progress) const;

    /// In shares of the state's length.
    float beginingTime = 0.0F;
    float endTime = 1.0F;

    Handle<Transform> m_Transform;
    Vec3 m_From;
    Vec3 m_To;
    std::optional<Deferred> m_Def;
};

/// Marks the move state.
class StartAnim final : public TravelAnim {
public:
    static void Describe(TypeBuilder<StartAnim>& type);
};

/// Marks the attack state.
class AttakAnim final : public TravelAnim {
public:
    static void Describe(TypeBuilder<AttakAnim>& type);
};

/// Shrinks a piece to nothing over its state.
class StompAnim final : public StateBehaviour {
public:
    static void Describe(TypeBuilder<StompAnim>& type);

    void Init(Handle<BoardPiece> piece, std::optional<Deferred> done);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo& state) override;

private:
    void ScaleTo(float scale) const;

    Handle<BoardPiece> m_ToStomp;
    std::optional<Deferred> m_Def;
};

/// Tells when its state is left.
class EndAnim final : public StateBehaviour {
public:
    static void Describe(TypeBuilder<EndAnim>& type);

    void Init(Deferred done) { m_Def = std::move(done); }
    void OnStateExit(Animator& animator, const StateInfo& state) override;

private:
    std::optional<Deferred> m_Def;
};

}  // namespace VEXO::Castellune
