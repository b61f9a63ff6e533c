#include "ui/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "ui/counters/CounterView.h"
#include "ui/counters/InventoryItemCounterView.h"
#include "ui/widgets/GOLoadColorFade.h"
#include "ui/widgets/GridLayoutDynamic.h"
#include "ui/widgets/PointerScalers.h"
#include "ui/widgets/ScreenAnchors.h"
#include "ui/widgets/ScreenScalers.h"
#include "ui/widgets/SpriteMasker.h"
#include "ui/widgets/TimedAutodestroy.h"
#include "ui/widgets/UIColorSkinner.h"
#include "ui/widgets/UIFader.h"
#include "ui/widgets/UIMover.h"
#include "ui/widgets/UISpriteScaler.h"
#include "ui/widgets/UIUnderliner.h"

namespace VEXO::Castellune {

void RegisterUiTypes(engine::TypeRegistry& types)
{
    types.Add<UIFader>("UIFader");
    types.Add<UIColorSkinner>("UIColorSkinner");
    types.Add<SpriteMasker>("SpriteMasker");
    types.Add<UISpriteScaler>("UISpriteScaler");
    types.Add<UIUnderliner>("UIUnderliner");
    types.Add<GridLayoutDynamic>("GridLayoutDynamic");
    types.Add<Orchard::Demo::PointerOverScaler>("PointerOverScaler");
    types.Add<Orchard::Demo::UIScaler>("UIScaler");
    types.Add<Orchard::Demo::UIMover>("UIMover");
    types.Add<FillScreen>("FillScreen");
    types.Add<ScaleTexture>("ScaleTexture");
    types.Add<StretchImageOnWideScreens>("StretchImageOnWideScreens");
    types.Add<GUIAnchor>("GUIAnchor");
    types.Add<RendererAnchor>("RendererAnchor");
    types.Add<GOLoadBase>("GOLoadBase");
    types.Add<GOLoadColorFade>("GOLoadColorFade");
    types.Add<TimedAutodestroy>("TimedAutodestroy");
    types.Add<CounterView>("CounterView");
    types.Add<InventoryItemCounterView>("InventoryItemCounterView");
}

}  // namespace VEXO::Castellune
