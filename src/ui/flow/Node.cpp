/*
 * Connects the nodes of a flow graph to the screens that show them. MakeScreen copies a node's
 * template and gives it a StateHandler, which switches the copy on and off as the node is entered
 * and left; RunScreen then runs the component that drives it.
 */
#include "ui/flow/Node.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::IntroMenu::Flow {

void NodeBase::Describe(TypeBuilder<NodeBase>& type)
{
    type.Base<DataAsset>();
}

void StateEnd::Describe(TypeBuilder<StateEnd>& type)
{
    type.Base<NodeBase>();
}

void Node::Describe(TypeBuilder<Node>& type)
{
    type.Base<NodeBase>();
}

void Node::ClearEvents()
{
    OnEnter.Clear();
    OnExit.Clear();
}

void StateHandler::Describe(TypeBuilder<StateHandler>& type)
{
    type.Base<Component>()
        .Field("OnEnter", &StateHandler::OnEnter)
        .Field("OnExit", &StateHandler::OnExit)
        .Property("linkedState", &StateHandler::linkedState);
}

void StateHandler::Init(Node& node)
{
    linkedState = &node;
    node.AddActionOnEnter(this, [this](Node&) { Enter(); });
    node.AddActionOnExit(this, [this](Node&) { Exit(); });
    // Hidden until the node is entered.
    object().SetActive(false);
}

void StateHandler::Enter()
{
    object().SetActive(true);
    OnEnter.Raise();
}

void StateHandler::Exit()
{
    // Raised while the object is still active, so that listeners can work with the screen before
    // it is hidden.
    OnExit.Raise();
    object().SetActive(false);
}

void StateHandler::OnDestroyed()
{
    if (linkedState) {
        // Clears all the node's listeners, not just this handler's. Those added in Init capture
        // this, and would be called on a destroyed component if the node were entered again.
        linkedState->ClearEvents();
    }
}

StateHandler& ScreenOwner::MakeScreen(Node& node, Transform* container, IInstantiator& instantiator)
{
    if (!data) {
        throw FlowException("State " + node.name + " have no data.");
    }
    dataInstance = &instantiator.Instantiate(*data, container);
    // A handler on the template is kept along with its own event fields; only a template without
    // one gets a new one.
    auto* own = dataInstance->GetComponent<StateHandler>();
    StateHandler& handler = own != nullptr ? *own : dataInstance->AddComponent<StateHandler>();
    handler.Init(node);
    return handler;
}

Routine ScreenOwner::RunScreen(Handle<ITriggerHandler> handler) const
{
    auto* screen = dataInstance->GetComponent<IRunnable>();
    // Without a runnable the routine is empty and names no new trigger.
    return screen != nullptr ? screen->Run(handler) : Routine();
}

}  // namespace VEXO::IntroMenu::Flow
