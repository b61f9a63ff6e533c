// Actions that run side by side.
#pragma once

#include <functional>
#include <vector>

#include "legacy/actions/ActionBase.h"

/// Ends in the step in which its last child does. It steps its children unguarded, and never calls their `EndAction`.
class ActionParallel : public ActionBase {
public:
    void AddAction(ActionPtr action);
    /// A child that calls back when it starts.
    void AddAction(std::function<void()> callback);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;
    /// Aborts the children that have not finished.
    void Abort() override;
    /// Aborts every child, finished or not, and does the same to the parallels among them.
    void ForceAbort();
    void GetActionOfType(const std::type_info& type, ActionList& found) const override;

private:
    ActionList AAction;
    std::vector<bool> FinishedAction;
    bool m_ForceAbort = false;
};
