// Runs a menu flow in a scene.
#pragma once

#include "engine/events/BoundEvent.h"
#include "ui/flow/FlowInterfaces.h"

namespace engine {
class Container;
}

namespace VEXO::IntroMenu::Flow {

class StateMachine;

class FlowController : public Component, public IInstantiator {
public:
    static void Describe(TypeBuilder<FlowController>& type);

    /// Only the first call counts, and none while the graph has not been made.
    void StartStateMachine();
    SceneObject& Instantiate(const SceneObject& original, Transform* parent) override;

    BoundEvent<> OnFlowEnded;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

    Asset<StateMachine> flow;
    Handle<Transform> flowContainer;
    bool autoStart = true;
    bool made = false;
    bool started = false;
};

}  // namespace VEXO::IntroMenu::Flow

namespace VEXO::Castellune {

/// Injects the screens from its own scene's container, wherever they are put.
class FlowControllerInjected final : public IntroMenu::Flow::FlowController {
public:
    static void Describe(TypeBuilder<FlowControllerInjected>& type);

    SceneObject& InstantiatePrefab(const SceneObject& original, Transform* parent);
    SceneObject& Instantiate(const SceneObject& original, Transform* parent) override
    {
        return InstantiatePrefab(original, parent);
    }

private:
    Handle<Container> container;
};

}  // namespace VEXO::Castellune
