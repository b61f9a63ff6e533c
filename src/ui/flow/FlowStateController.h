#pragma once

#include "core/objects/IDependencies.h"
#include "engine/injection/Container.h"
#include "engine/objects/Instantiate.h"
#include "ui/flow/FlowInterfaces.h"

namespace VEXO::Castellune {

/// The base of the components that drive one step of a menu flow through a view of type `T`, which it makes below
/// its own object.
template <class T>
class FlowStateController : public Component, public IntroMenu::Flow::IRunnable {
public:
    static void Describe(TypeBuilder<FlowStateController>& type)
    {
        type.template Base<Component>()
            .Inject(&FlowStateController::container)
            .Field("viewPrefab", &FlowStateController::viewPrefab)
            .Property("view", &FlowStateController::view);
    }

protected:
    using ITriggerHandler = IntroMenu::Flow::ITriggerHandler;

    void OnCreated() override
    {
        RequireComponent(viewPrefab, "ViewPrefab not found in ", *this);
        view = &Instantiate(viewPrefab, &object(), container);
    }

    Handle<T> view;

private:
    Handle<Container> container;
    Handle<T> viewPrefab;
};

}  // namespace VEXO::Castellune
