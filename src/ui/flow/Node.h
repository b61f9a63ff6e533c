// The roots of a menu flow's graph, and what ties a node to its screen.
#pragma once

#include "engine/events/BoundEvent.h"
#include "ui/flow/FlowInterfaces.h"

namespace VEXO::IntroMenu::Flow {

class NodeBase : public DataAsset {
public:
    static void Describe(TypeBuilder<NodeBase>& type);
};

/// Reaching it ends the machine that holds it.
class StateEnd final : public NodeBase {
public:
    static void Describe(TypeBuilder<StateEnd>& type);
};

class Node : public NodeBase, public ICleanable {
public:
    static void Describe(TypeBuilder<Node>& type);

    void Enter() { OnEnter.Raise(*this); }
    void Exit() { OnExit.Raise(*this); }
    void AddActionOnEnter(const Object* owner, Event<Node&>::Handler action) { OnEnter.Add(owner, std::move(action)); }
    void AddActionOnExit(const Object* owner, Event<Node&>::Handler action) { OnExit.Add(owner, std::move(action)); }
    void ClearEvents();
    void Clean() override { ClearEvents(); }

    Event<Node&> OnEnter;
    Event<Node&> OnExit;
};

/// Keeps its screen active exactly while the node is current. A screen that lacks one is given one.
class StateHandler final : public Component {
public:
    static void Describe(TypeBuilder<StateHandler>& type);

    void Init(Node& node);
    void Enter();
    void Exit();

    BoundEvent<> OnEnter;
    BoundEvent<> OnExit;

private:
    void OnDestroyed() override;

    Asset<Node> linkedState;
};

/// What a state and the gate have in common: a screen, made once for each run from a template.
class ScreenOwner {
public:
    const Handle<SceneObject>& DataInstance() const { return dataInstance; }

    Handle<SceneObject> data;

protected:
    /// Throws `FlowException` without a template.
    StateHandler& MakeScreen(Node& node, Transform* container, IInstantiator& instantiator);
    /// A screen that nothing drives has already ended.
    Routine RunScreen(Handle<ITriggerHandler> handler) const;
    void ForgetScreen() { dataInstance = nullptr; }

private:
    Handle<SceneObject> dataInstance;
};

}  // namespace VEXO::IntroMenu::Flow
