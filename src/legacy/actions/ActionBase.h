// An action: something with a start, a step in every frame and an end, run by an `ActionMgr`.
//
// Actions are shared: make them with `std::make_shared`. A handler that reads its own action captures a plain pointer
// to it, since a shared one would keep the action alive for ever.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {
class Overlay;
}

class ActionBase;
class ActionMgr;

using ActionPtr = std::shared_ptr<ActionBase>;
using ActionList = std::vector<ActionPtr>;

class ActionBase : public engine::Object {
public:
    ActionBase() = default;
    ActionBase(const ActionBase&) = delete;
    ActionBase& operator=(const ActionBase&) = delete;

    /// Steps at most once for each reading of the frame clock, or of the fixed-step clock. False, after `EndAction`,
    /// when the action is over.
    bool Update();
    bool FixedUpdate();

    virtual void StartAction() { m_ToTheEnd = false; }
    /// One step, unguarded. True while the action goes on.
    virtual bool Update_LL() { return true; }
    virtual bool FixedUpdate_LL() { return true; }
    virtual void OnGUI(engine::Overlay& /*overlay*/) {}
    /// May run more than once for one end.
    virtual void EndAction() {}
    /// Ends the action now. It leaves its manager at the end of the next pass, which still steps it.
    virtual void Abort();
    /// Asks for an end at the next update.
    virtual void ToTheEnd() { m_ToTheEnd = true; }

    bool IsAborted() const { return m_Aborted; }

    /// Appends the actions within this one that are exactly of the type, each before its own children.
    virtual void GetActionOfType(const std::type_info& /*type*/, ActionList& /*found*/) const {}

protected:
    /// The search of `GetActionOfType` over a list.
    static void CollectOfType(const ActionList& actions, const std::type_info& type, ActionList& found);

    bool m_Aborted = false;

private:
    friend class ActionMgr;

    bool GuardedStep(float clock, float& lastStepTime, bool (ActionBase::*step)());

    engine::Handle<ActionMgr> m_Root;
    float m_UpdateTime = NeverStepped;
    float m_FixedUpdateTime = NeverStepped;
    bool m_ToTheEnd = false;

    static constexpr float NeverStepped = -1.0F;
};
