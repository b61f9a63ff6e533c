/*
 * Steps its children together and keeps a finished flag for each at the same index. AddAction
 * grows both lists in step, Update_LL raises a flag when a child reports its end, and Abort uses
 * the flags to pass by finished children.
 */
#include "legacy/actions/ActionParallel.h"

#include <algorithm>

#include "legacy/actions/ActionDelegate.h"

void ActionParallel::AddAction(ActionPtr action)
{
    AAction.push_back(std::move(action));
    FinishedAction.push_back(false);
}

void ActionParallel::AddAction(std::function<void()> callback)
{
    AddAction(ActionDelegate::CreateAct(std::move(callback)));
}

void ActionParallel::StartAction()
{
    // Flags left by an earlier run would keep the children from being stepped again.
    FinishedAction.assign(AAction.size(), false);
    // Walks a copy, because a child's start may run a callback that adds to the list.
    for (const ActionPtr& child : ActionList(AAction)) {
        child->StartAction();
    }
}

bool ActionParallel::Update_LL()
{
    if (m_Aborted) {
        return false;
    }
    for (std::size_t index = 0; index < AAction.size(); ++index) {
        if (!FinishedAction[index] && !AAction[index]->Update_LL()) {
            FinishedAction[index] = true;
        }
    }
    // Without children there is no false flag, so an empty parallel ends in its first step.
    return std::ranges::find(FinishedAction, false) != FinishedAction.end();
}

void ActionParallel::EndAction()
{
    if (m_ForceAbort) {
        // The children have been told to abort by then, so a later step passes them by and ends.
        FinishedAction.assign(AAction.size(), true);
    }
}

void ActionParallel::Abort()
{
    if (m_ForceAbort) {
        ForceAbort();
        return;
    }
    for (std::size_t index = 0; index < AAction.size(); ++index) {
        if (!FinishedAction[index] && AAction[index]) {
            AAction[index]->Abort();
        }
    }
    ActionBase::Abort();
}

void ActionParallel::ForceAbort()
{
    m_ForceAbort = true;
    for (const ActionPtr& child : ActionList(AAction)) {
        if (auto* parallel = dynamic_cast<ActionParallel*>(child.get())) {
            parallel->ForceAbort();
        } else if (child) {
            child->Abort();
        }
    }
    ActionBase::Abort();
}

void ActionParallel::GetActionOfType(const std::type_info& type, ActionList& found) const
{
    CollectOfType(AAction, type, found);
}
