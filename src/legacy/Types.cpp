/*
 * Enters the legacy types in the engine's type registry, each under a text key. A key is separate
 * from the C++ name, so renaming a class leaves its key as it was.
 */
#include "legacy/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "legacy/config/ConfigRequester.h"
#include "legacy/downloads/DownloadMgr.h"
#include "legacy/dragging/Dragable.h"
#include "legacy/dragging/DrageableSpot.h"
#include "legacy/dragging/Movable.h"
#include "legacy/dragging/MovableGizmos.h"
#include "legacy/packing/Packer.h"
#include "legacy/scenes/SceneLoader.h"
#include "legacy/sprites/SpriteSheets.h"
#include "legacy/touch/MultiTouchMgr.h"
#include "legacy/touch/TouchButtons.h"
#include "legacy/touch/TouchClone.h"
#include "legacy/touch/TouchableRetention.h"

namespace VEXO::Castellune {

void RegisterLegacyTypes(engine::TypeRegistry& types)
{
    types.Add<ConfigRequestDisplayer>("ConfigRequestDisplayer");
    types.Add<DownloadMgr>("DownloadMgr");
    types.Add<Dragable>("Dragable");
    // The spelling of a key counts: a lookup has to use "TageableSpot" exactly as it stands here.
    types.Add<TageableSpot>("TageableSpot");
    types.Add<TaggeableBase>("TaggeableBase");
    // The key leaves out the `Interaction` namespace, so no other type can be told apart from this
    // one by namespace alone.
    types.Add<Interaction::Movable>("Movable");
    types.Add<Interaction::MovableGizmos>("MovableGizmos");
    types.Add<PackerMnh>("PackerMnh");
    // The leading `::` picks the global class even if an enclosing namespace has a `SceneLoader`
    // too.
    types.Add<::SceneLoader>("Legacy.SceneLoader");
    types.Add<SpriteSheet>("SpriteSheet");
    types.Add<SpriteSheet2>("SpriteSheet2");
    types.Add<SpriteSheetSprites>("SpriteSheetSprites");
    types.Add<BT_Event>("BT_Event");
    types.Add<BT_EventInt>("BT_EventInt");
    types.Add<BT_EventLg>("BT_EventLg");
    types.Add<BT_LoadScene>("BT_LoadScene");
    types.Add<Touchable>("Touchable");
    types.Add<TouchableRetention>("TouchableRetention");
    types.Add<TouchClone>("TouchClone");
    types.Add<TouchInstaller>("TouchInstaller");
}

}  // namespace VEXO::Castellune
