#pragma once

#include "ui/flow/FlowInterfaces.h"

namespace VEXO::Castellune {

class ParentalGateView;

/// Drives the gate of a menu flow, which succeeds with the right code and fails when it is closed.
class ParentalGateController final : public Component, public IntroMenu::Flow::IRunnable {
public:
    static void Describe(TypeBuilder<ParentalGateController>& type);

    Routine Run(Handle<IntroMenu::Flow::ITriggerHandler> handler) override;

private:
    void OnCreated() override;

    Handle<ParentalGateView> view;
    float intro = 0.5F;
    float outro = 0.5F;
    bool outsideButtonEnabled = false;
};

}  // namespace VEXO::Castellune
