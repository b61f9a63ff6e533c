/*
 * Runs children in order, with CurrentAction as the cursor and NbAction as the end of this run.
 * StepChildren moves from a child that ends to the next within one call. A completed run may
 * repeat under Update_LL, while FixedUpdate_LL empties the series.
 */
#include "legacy/actions/ActionSerie.h"

#include "legacy/actions/ActionDelegate.h"

void ActionSerie::AddAction(ActionPtr action)
{
    AAction.push_back(std::move(action));
    ++NbAction;
}

void ActionSerie::AddAction(std::function<void()> callback)
{
    AddAction(ActionDelegate::CreateAct(std::move(callback)));
}

void ActionSerie::RemoveAllAction()
{
    AAction.clear();
    CurrentAction = NoAction;
    NbAction = 0;
}

void ActionSerie::RemoveLastAction()
{
    if (NbAction > 0) {
        // The child stays in AAction. Only the count drops, until Update_LL restores it after a
        // completed run that does not repeat.
        --NbAction;
    }
    if (CurrentAction >= NbAction) {
        CurrentAction = NoAction;
    }
}

void ActionSerie::StartAction()
{
    // An empty series keeps its cursor on NoAction, so its next step ends it.
    if (NbAction > 0) {
        CurrentAction = 0;
        CurrentChild()->StartAction();
    }
}

bool ActionSerie::Update_LL()
{
    const Progress progress = StepChildren(&ActionBase::Update);
    if (progress != Progress::Completed) {
        // A stopped run returns here without reaching Repeat, so an aborted loop does not start
        // again.
        return progress == Progress::Running;
    }
    if (Repeat()) {
        return true;
    }
    NbAction = GetNbAction();
    return false;
}

bool ActionSerie::FixedUpdate_LL()
{
    const Progress progress = StepChildren(&ActionBase::FixedUpdate);
    if (progress == Progress::Completed) {
        RemoveAllAction();
    }
    return progress == Progress::Running;
}

void ActionSerie::Abort()
{
    // Set before the children are told, so that a step already under way does not start the next
    // child.
    m_Aborted = true;
    for (const ActionPtr& child : ActionList(AAction)) {
        child->Abort();
    }
    ActionBase::Abort();
}

void ActionSerie::GetActionOfType(const std::type_info& type, ActionList& found) const
{
    CollectOfType(AAction, type, found);
}

bool ActionSerie::Repeat()
{
    if (m_IsLooping) {
        StartAction();
    }
    return m_IsLooping;
}

ActionSerie::Progress ActionSerie::StepChildren(bool (ActionBase::*update)())
{
    // A child's handlers may abort, cut or empty the series, so this is asked again after each call.
    const auto isStopped = [this] { return m_Aborted || CurrentAction == NoAction || CurrentAction >= NbAction; };
    while (!isStopped()) {
        if ((*CurrentChild().*update)()) {
            return Progress::Running;
        }
        // If a handler emptied the series, the cursor is -1 and the count 0. The increment below
        // would make them equal, and the run would pass for completed.
        if (isStopped()) {
            break;
        }
        if (++CurrentAction == NbAction) {
            return Progress::Completed;
        }
        CurrentChild()->StartAction();
    }
    return Progress::Stopped;
}

void ActionLoop::StartAction()
{
    ActionSerie::StartAction();
    m_CurrentLoop = 0;
}

bool ActionLoop::Repeat()
{
    // With 3 repetitions the count goes 1, 2, 3 and the third run is the last; with 0 it starts
    // out past the target.
    if (++m_CurrentLoop == m_NbLoop) {
        return false;
    }
    // The base version, because the override would set the count back to 0.
    ActionSerie::StartAction();
    return true;
}
