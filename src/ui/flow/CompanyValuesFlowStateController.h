/*
 * Declares a flow step that joins a timed routine to a click handler through one flag.
 */
#pragma once

#include <string>

#include "engine/input/PointerEvents.h"
#include "shell/views/View.h"
#include "ui/flow/FlowStateController.h"

namespace VEXO::Castellune {

/// Shows its view until it is tapped anywhere.
class CompanyValuesFlowStateController final : public FlowStateController<View>, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<CompanyValuesFlowStateController>& type);

    Routine Run(Handle<ITriggerHandler> handler) override;
    // Only sets the flag; Run acts on it after the intro, however early the click came.
    void OnPointerClick(const PointerEvent&) override { touched = true; }

private:
    // Passed to the handler after outroDuration, once the view has been told to hide.
    std::string trigger;
    float delay = 0.25F;
    float introDuration = 0.5F;
    float outroDuration = 0.5F;
    bool touched = false;
};

}  // namespace VEXO::Castellune
