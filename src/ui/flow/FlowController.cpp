/*
 * Ties a flow graph to the life of a scene object: its screens are made on creation, it is started
 * at most once, by itself or by a call, and it is cleaned on destruction. The injected variant
 * changes only how screens are copied, by handing its container to the copy.
 */
#include "ui/flow/FlowController.h"

#include "core/objects/IDependencies.h"
#include "engine/injection/Container.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "ui/flow/StateMachine.h"

namespace VEXO::IntroMenu::Flow {

void FlowController::Describe(TypeBuilder<FlowController>& type)
{
    type.Base<Component>()
        .Field("flow", &FlowController::flow)
        .Field("flowContainer", &FlowController::flowContainer)
        .Field("autoStart", &FlowController::autoStart)
        .Field("OnFlowEnded", &FlowController::OnFlowEnded)
        .Property("started", &FlowController::started)
        .Method("StartStateMachine", &FlowController::StartStateMachine);
}

// The order of the test matters: while made is false the exchange is not reached, so a call that
// comes too early does not use up the one start.
void FlowController::StartStateMachine()
{
    // A graph that could not be made has been reported, and has no screens to run.
    if (made && !std::exchange(started, true)) {
        flow->StartStateMachine(*this);
    }
}

SceneObject& FlowController::Instantiate(const SceneObject& original, Transform* parent)
{
    return engine::Instantiate(&original, parent != nullptr ? &parent->object() : nullptr);
}

void FlowController::OnCreated()
{
    RequireLink(flow, "no flow found in ", *this);
    flow->Instantiate(flowContainer, *this);
    flow->Init();
    flow->EndReached.Add(this, [this] { OnFlowEnded.Raise(); });
    // Set last, so that an exception from any step above leaves it false and the flow cannot be
    // started half made.
    made = true;
}

void FlowController::OnStart()
{
    if (autoStart) {
        StartStateMachine();
    }
}

// The graph is an asset that outlives this object, so what was added to it has to be taken out
// here. The link is tested because OnCreated may have failed for want of it.
void FlowController::OnDestroyed()
{
    if (flow) {
        flow->Clean();
    }
}

}  // namespace VEXO::IntroMenu::Flow

namespace VEXO::Castellune {

void FlowControllerInjected::Describe(TypeBuilder<FlowControllerInjected>& type)
{
    type.Base<FlowController>().Inject(&FlowControllerInjected::container);
}

SceneObject& FlowControllerInjected::InstantiatePrefab(const SceneObject& original, Transform* parent)
{
    return engine::Instantiate(&original, parent != nullptr ? &parent->object() : nullptr, container);
}

}  // namespace VEXO::Castellune
