/*
 * Builds actions out of callbacks, including one that creates its inner action only when first
 * stepped. `m_DoAction` carries the step handler's answer over to the next step, where a false one
 * ends the action.
 */
#include "legacy/actions/ActionDelegate.h"

std::shared_ptr<ActionDelegate> ActionDelegate::CreateAct(std::function<void()> start, BoolDelegate step,
                                                          std::function<void()> end)
{
    auto action = std::make_shared<ActionDelegate>();
    // Empty callbacks are left out, since calling an empty `std::function` throws.
    if (start) {
        action->StartActionEvent.Add(nullptr, std::move(start));
    }
    if (step) {
        action->DoActionEvent.Add(nullptr, std::move(step));
    }
    if (end) {
        action->EndActionEvent.Add(nullptr, std::move(end));
    }
    return action;
}

void ActionDelegate::StartAction()
{
    StartActionEvent.Raise();
    m_DoAction = true;
}

bool ActionDelegate::Update_LL()
{
    if (!m_DoAction) {
        EndAction();
        return false;
    }
    OnUpdated.Raise();
    // If the handler answers true, true, false, this method returns true three times and false on
    // the fourth call.
    m_DoAction = DoActionEvent.Raise().value_or(false);
    return true;
}

void ActionDelegate::EndAction()
{
    EndActionEvent.Raise();
}

void ActionDelegate::Abort()
{
    // A handler that aborts its own action, or its series, would otherwise be called without end.
    if (m_Aborted) {
        return;
    }
    m_Aborted = true;
    StartActionEvent.Raise();
    StartActionEvent.Clear();
    DoActionEvent.Raise();
    DoActionEvent.Clear();
    EndActionEvent.Raise();
    EndActionEvent.Clear();
    // The end handlers are cleared by now, so the base's call to `EndAction` does not raise them
    // again.
    ActionBase::Abort();
}

ActionInsertAction::ActionInsertAction(ActDel build)
{
    m_Func.Add(nullptr, std::move(build));
    DoActionEvent.Add(this, [this] { return StepInner(); });
    EndActionEvent.Add(this, [this] {
        if (m_ActToCreate) {
            m_ActToCreate->EndAction();
        }
    });
}

void ActionInsertAction::StartAction()
{
    // Lets a restarted action build a new inner one.
    m_Started = false;
    ActionDelegate::StartAction();
}

void ActionInsertAction::Abort()
{
    // Set before the base's `Abort` raises the step handler, or `StepInner` would build a second
    // inner action.
    m_Started = true;
    if (!m_ActToCreate) {
        m_ActToCreate = m_Func.Raise().value_or(nullptr);
    }
    if (m_ActToCreate) {
        m_ActToCreate->Abort();
    }
    ActionDelegate::Abort();
}

bool ActionInsertAction::StepInner()
{
    if (!m_Started) {
        m_ActToCreate = m_Func.Raise().value_or(nullptr);
        m_Started = true;
        if (m_ActToCreate) {
            m_ActToCreate->StartAction();
        }
    }
    // The inner action is built, started and stepped within one call. If the builder gives null,
    // this answers false and the action ends.
    return m_ActToCreate && m_ActToCreate->Update_LL();
}
