/*
 * Enters the guidance classes into the engine's type registry: story, tutorials, beacons, compass,
 * map and gizmos. Each call pairs a class, given as a template argument, with the string it is
 * registered under. The class must therefore be declared in one of the headers included here,
 * while the string is free of the C++ name and stays the same when a class is renamed or moved to
 * another namespace.
 */
#include "guidance/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "guidance/beacons/AssistModeControls.h"
#include "guidance/beacons/Beacon.h"
#include "guidance/beacons/BeaconAgent.h"
#include "guidance/beacons/BeaconGroup.h"
#include "guidance/beacons/BeaconGroupGoal.h"
#include "guidance/beacons/BeaconRenderer.h"
#include "guidance/beacons/BeaconSystem.h"
#include "guidance/beacons/BoardBeaconGoals.h"
#include "guidance/beacons/BoardBeaconRenderer.h"
#include "guidance/beacons/BoardTraderBeaconGroupGoal.h"
#include "guidance/compass/BeaconCompass.h"
#include "guidance/compass/BeaconCompassRenderer.h"
#include "guidance/gestures/AnimatedHand.h"
#include "guidance/gizmos/GuidanceGizmos.h"
#include "guidance/map/BattlePin.h"
#include "guidance/map/MapBeacon.h"
#include "guidance/map/MapBeaconViewer.h"
#include "guidance/map/MapCamera.h"
#include "guidance/map/MapDeanimator.h"
#include "guidance/map/MapView.h"
#include "guidance/story/StoryCinematicController.h"
#include "guidance/tutorials/InteractorTutorial.h"
#include "guidance/tutorials/TrayTutorials.h"
#include "guidance/tutorials/TutoHand.h"
#include "guidance/tutorials/TutorialMgr.h"
#include "guidance/tutorials/TutorialMovePiece.h"

namespace VEXO::Castellune {

void RegisterGuidanceTypes(engine::TypeRegistry& types)
{
    types.Add<StoryCinematicController>("StoryCinematicController");
    types.Add<TutoHand>("TutoHand");
    // The leading :: picks the class in the global namespace, whereas the bare name in the entry
    // before is looked up from this namespace outwards. Both have the same last name, so the
    // prefix in the string keeps the two entries apart.
    types.Add<::TutoHand>("Legacy.TutoHand");
    // The qualifier is left out of the string: Tutorial::TutorialBase becomes "TutorialBase". A
    // new class whose last name is already used under another qualifier would thus claim the same
    // string, and needs one that tells them apart.
    types.Add<Tutorial::TutorialBase>("TutorialBase");
    types.Add<Tutorial::TutorialMgr>("TutorialMgr");
    types.Add<Tutorial::TutorialInstaller>("TutorialInstaller");
    types.Add<InteractorTutorial>("InteractorTutorial");
    types.Add<Tutorial::TutorialMovePiece>("TutorialMovePiece");
    types.Add<Tutorial::TutorialKingBeach>("TutorialKingBeach");
    types.Add<Tutorial::TutorialRookBeach>("TutorialRookBeach");
    types.Add<AssistMode::BeaconSystem>("BeaconSystem");
    types.Add<AssistMode::BeaconSystemInstaller>("BeaconSystemInstaller");
    types.Add<AssistMode::Beacon>("Beacon");
    types.Add<AssistMode::BeaconType>("BeaconType");
    types.Add<AssistMode::BeaconAgent>("BeaconAgent");
    types.Add<AssistMode::BeaconGroup>("BeaconGroup");
    types.Add<AssistMode::BeaconGroupGoal>("BeaconGroupGoal");
    types.Add<AssistMode::BeaconGroupCollider2DGoal>("BeaconGroupCollider2DGoal");
    // The three board goals, like the board renderer below, are named without the AssistMode
    // qualifier that the other goals carry. The strings do not show this difference, so the
    // qualifier has to be taken from the class's declaration and not from its neighbours here.
    types.Add<BoardBeaconGroupCellGoal>("BoardBeaconGroupCellGoal");
    types.Add<BoardBeaconGroupItemGoal>("BoardBeaconGroupItemGoal");
    types.Add<BoardTraderBeaconGroupGoal>("BoardTraderBeaconGroupGoal");
    types.Add<AssistMode::BeaconRenderer>("BeaconRenderer");
    types.Add<BoardBeaconRenderer>("BoardBeaconRenderer");
    types.Add<AssistMode::AssistModeController>("AssistModeController");
    types.Add<AssistMode::BeaconSystemToggler>("BeaconSystemToggler");
    types.Add<AssistMode::BeaconSystemTogglerAnimator>("BeaconSystemTogglerAnimator");
    types.Add<AssistMode::AssistModeDebugMenu>("AssistModeDebugMenu");
    types.Add<AssistMode::BeaconCompass>("BeaconCompass");
    types.Add<AssistMode::BeaconCompassRenderer>("BeaconCompassRenderer");
    types.Add<AssistMode::BeaconCompassCanvasRenderer>("BeaconCompassCanvasRenderer");
    types.Add<MapView>("MapView");
    types.Add<MapViewSystemInstaller>("MapViewSystemInstaller");
    types.Add<MapCamera>("MapCamera");
    types.Add<MapBeacon>("MapBeacon");
    types.Add<MapBeaconType>("MapBeaconType");
    types.Add<MapBeaconView>("MapBeaconView");
    types.Add<MapBeaconViewer>("MapBeaconViewer");
    types.Add<BattlePin>("BattlePin");
    types.Add<MapDeanimator>("MapDeanimator");
    types.Add<MapDeanimatorPlayer>("MapDeanimatorPlayer");
    types.Add<GuidanceGizmos>("GuidanceGizmos");
}

}  // namespace VEXO::Castellune
