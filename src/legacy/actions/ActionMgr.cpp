/*
 * Keeps the actions in one list, whose order is the order of stepping and drawing. Add appends and
 * starts an action, and Pass steps the list and notes the ids of those that have finished. They
 * are erased after the loop, together with the ones handed to Remove, so indices stay put while
 * finished actions are collected.
 */
#include "legacy/actions/ActionMgr.h"

#include <algorithm>
#include <utility>

void ActionMgr::Add(ActionPtr action)
{
    action->m_Root = this;
    // Listed before it starts, so that a StartAction that looks through or empties the manager
    // meets this action too.
    m_LAction.push_back(action);
    action->StartAction();
}

void ActionMgr::Remove(const ActionBase& action)
{
    m_LActionToRemove.push_back(action.InstanceId());
}

void ActionMgr::Update()
{
    Pass(&ActionBase::Update);
}

void ActionMgr::FixedUpdate()
{
    Pass(&ActionBase::FixedUpdate);
}

void ActionMgr::OnGUI(engine::Overlay& overlay)
{
    for (const ActionPtr& action : ActionList(m_LAction)) {
        action->OnGUI(overlay);
    }
}

void ActionMgr::PutOnTop(const ActionBase& action)
{
    if (const auto found = Find(action.InstanceId()); found != m_LAction.end()) {
        // With A, B, C, D and B found, the order becomes A, C, D, B; the others keep their order.
        std::rotate(found, found + 1, m_LAction.end());
    }
}

void ActionMgr::Clear()
{
    // The member is already empty when EndAction runs, so an action that a handler adds here stays
    // in the manager.
    for (const ActionPtr& action : std::exchange(m_LAction, {})) {
        action->EndAction();
    }
}

void ActionMgr::ToTheEnd()
{
    while (!m_LAction.empty()) {
        // Taken out first, so that a handler that empties the manager does not meet it again.
        const ActionPtr action = m_LAction.front();
        m_LAction.erase(m_LAction.begin());
        action->Abort();
    }
}

ActionList ActionMgr::GetActionsOfType(const std::type_info& type) const
{
    ActionList found;
    for (const ActionPtr& entry : m_LAction) {
        if (const ActionBase& action = *entry; typeid(action) == type) {
            found.push_back(entry);
        }
    }
    return found;
}

ActionList ActionMgr::GetActionsOfTypeRecursive(const std::type_info& type) const
{
    ActionList found;
    ActionBase::CollectOfType(m_LAction, type, found);
    return found;
}

// The size is read again on each round, so an action added during the pass takes its first step in
// that same pass.
void ActionMgr::Pass(bool (ActionBase::*update)())
{
    // By index, and holding each action, because handlers change the list.
    for (std::size_t index = 0; index < m_LAction.size(); ++index) {
        const ActionPtr action = m_LAction[index];
        if (!(*action.*update)()) {
            Remove(*action);
        }
    }
    for (const std::int64_t id : m_LActionToRemove) {
        // An id can be listed twice, or its action may have been cleared by a handler; the lookup
        // then finds nothing and the id is skipped.
        if (const auto found = Find(id); found != m_LAction.end()) {
            m_LAction.erase(found);
        }
    }
    m_LActionToRemove.clear();
}

ActionList::iterator ActionMgr::Find(std::int64_t actionId)
{
    return std::ranges::find(m_LAction, actionId, &ActionBase::InstanceId);
}
