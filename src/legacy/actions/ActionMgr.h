// Runs the actions of one owner, which holds it by value and calls `Update` once a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/reflection/Type.h"
#include "legacy/actions/ActionBase.h"

/// Handlers may add, abort and clear actions in the middle of a pass.
class ActionMgr : public engine::Object {
public:
    ActionMgr() = default;
    ActionMgr(const ActionMgr&) = delete;
    ActionMgr& operator=(const ActionMgr&) = delete;

    /// For the owner's creation step.
    void Start() { Clear(); }
    /// Starts the action at once.
    void Add(ActionPtr action);
    /// Drops the action at the end of the next pass, without ending it.
    void Remove(const ActionBase& action);

    void Update();
    void FixedUpdate();
    /// An owner of actions that draw subscribes this to `Overlay::Drawing()`. Children of composites are not drawn.
    void OnGUI(engine::Overlay& overlay);

    /// Those about to be removed still count.
    int GetNbAction() const { return static_cast<int>(m_LAction.size()); }
    /// Has a running action stepped and drawn last.
    void PutOnTop(const ActionBase& action);

    /// These three empty the list at once: ending each action, just dropping it, or aborting it.
    void Clear();
    void RemoveAll() { m_LAction.clear(); }
    void ToTheEnd();

    /// These two match the exact type only.
    ActionList GetActionsOfType(const std::type_info& type) const;
    ActionList GetActionsOfTypeRecursive(const std::type_info& type) const;

    /// The running actions that are a `T` or derive from it.
    template <class T>
    std::vector<std::shared_ptr<T>> GetLActFromType() const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const ActionPtr& action : m_LAction) {
            if (auto typed = std::dynamic_pointer_cast<T>(action)) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }

    /// The action as a `T`; throws when it is none.
    template <class T>
    static std::shared_ptr<T> Encode(const ActionPtr& action)
    {
        auto typed = std::dynamic_pointer_cast<T>(action);
        if (!typed) {
            throw engine::Error("Obj is not : " + engine::ReadableName(typeid(T)));
        }
        return typed;
    }

private:
    void Pass(bool (ActionBase::*update)());
    ActionList::iterator Find(std::int64_t actionId);

    ActionList m_LAction;
    std::vector<std::int64_t> m_LActionToRemove;
};
