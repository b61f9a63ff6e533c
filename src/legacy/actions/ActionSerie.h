// Actions that run one after the other.
#pragma once

#include <functional>

#include "legacy/actions/ActionBase.h"

/// A child starts, and takes its first step, in the frame in which the one before it ends.
class ActionSerie : public ActionBase {
public:
    /// Allowed while the series runs.
    void AddAction(ActionPtr action);
    /// A child that calls back when it starts, and takes one frame.
    void AddAction(std::function<void()> callback);
    void RemoveAllAction();
    /// Has this run skip its last child.
    void RemoveLastAction();

    int GetNbAction() const { return static_cast<int>(AAction.size()); }
    /// The index of the running child, or -1.
    int GetCurrentAction() const { return CurrentAction; }

    void StartAction() override;
    bool Update_LL() override;
    /// Never loops, and leaves the series empty.
    bool FixedUpdate_LL() override;
    /// Aborts every child, also those that have ended or not yet started.
    void Abort() override;
    void GetActionOfType(const std::type_info& type, ActionList& found) const override;

    bool m_IsLooping = false;

protected:
    /// Called when the last child has ended. True when the series has been started again.
    virtual bool Repeat();

private:
    static constexpr int NoAction = -1;
    enum class Progress { Running, Stopped, Completed };

    /// A copy, which keeps the child alive while its handlers run.
    ActionPtr CurrentChild() const { return AAction[CurrentAction]; }
    Progress StepChildren(bool (ActionBase::*update)());

    ActionList AAction;
    int CurrentAction = NoAction;
    /// How many of the children this run goes through.
    int NbAction = 0;
};

/// A series that runs a number of times; with a number below 1, until it is aborted.
class ActionLoop : public ActionSerie {
public:
    explicit ActionLoop(int repetitions = 1) : m_NbLoop(repetitions) {}

    void StartAction() override;

private:
    bool Repeat() override;

    int m_NbLoop;
    int m_CurrentLoop = 0;
};
