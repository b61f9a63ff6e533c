// What a menu flow's graph must hold before its screens are made: every state that a link reaches has a screen, and no
// trigger that the flow must follow is left without a link, or passed round by screens that never wait.
#pragma once

#include <vector>

#include "ui/flow/SubStateMachineBase.h"

namespace VEXO::IntroMenu::Flow {

/// `machines` are those of `root`'s graph, `root` among them, each of whose states has been checked. Throws
/// `FlowException`, naming the machine, the state and the trigger, for:
/// - a link to a state or a machine that is among the states of none of them, since it would have no screen;
/// - a machine that ends by a trigger that neither it nor the machine holding it follows;
/// - a screen without a routine that passes on a trigger that nothing follows, or states whose screens have none and
///   pass a trigger round among themselves, which would stall the flow on a blank screen.
void CheckFlow(const SubStateMachineBase& root, const std::vector<const SubStateMachineBase*>& machines);

}  // namespace VEXO::IntroMenu::Flow
