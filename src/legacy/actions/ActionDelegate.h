// Actions made of callbacks.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/events/Event.h"
#include "legacy/actions/ActionBase.h"

/// Goes on while its step handler answers true, and ends one step later. In a manager or a series its end handlers run
/// twice.
class ActionDelegate : public ActionBase {
public:
    using BoolDelegate = std::function<bool()>;

    /// Any of the callbacks may be empty.
    static std::shared_ptr<ActionDelegate> CreateAct(std::function<void()> start, BoolDelegate step = {},
                                                     std::function<void()> end = {});

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;
    /// Runs the start, step and end handlers once more each, and drops them.
    void Abort() override;

    engine::Query<bool> DoActionEvent;
    engine::Event<> StartActionEvent;
    engine::Event<> EndActionEvent;
    /// Before each step.
    engine::Event<> OnUpdated;

protected:
    bool m_DoAction = false;
};

/// Builds its inner action at its own first step, so that it can be made from the state of that moment.
class ActionInsertAction : public ActionDelegate {
public:
    using ActDel = std::function<ActionPtr()>;

    explicit ActionInsertAction(ActDel build);

    void StartAction() override;
    /// Builds the inner action if need be, so that it still reaches its end state.
    void Abort() override;

    engine::Query<ActionPtr> m_Func;

private:
    bool StepInner();

    ActionPtr m_ActToCreate;
    bool m_Started = false;
};

/// The same with arguments that are kept until then.
template <class... Args>
class ActionInsertActionArg : public ActionInsertAction {
public:
    explicit ActionInsertActionArg(std::type_identity_t<std::function<ActionPtr(Args...)>> build, Args... arguments)
        : ActionInsertAction([build, arguments...] { return build(arguments...); })
    {
    }
};
