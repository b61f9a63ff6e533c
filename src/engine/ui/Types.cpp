/*
 * Enters the canvas, widget, layout, raycaster and collider classes into the type registry, each
 * under a string of its own. The strings are literals, independent of the class names, so renaming
 * a class leaves its registered name as it was. Widget, Graphic and Control get no entry, though
 * the Describe functions of registered classes name them as bases.
 */
#include "engine/ui/Types.h"

#include "engine/input/Raycaster.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"

namespace engine {

void RegisterWidgetTypes(TypeRegistry& types)
{
    types.Add<CanvasRaycaster>("CanvasRaycaster");
    types.Add<WorldRaycaster>("WorldRaycaster");
    types.Add<BoxCollider2D>("BoxCollider2D");
    types.Add<CircleCollider2D>("CircleCollider2D");
    types.Add<PolygonCollider2D>("PolygonCollider2D");
    types.Add<BoxCollider>("BoxCollider");
    types.Add<Canvas>("Canvas");
    types.Add<CanvasGroup>("CanvasGroup");
    types.Add<RectMask>("RectMask");
    types.Add<RectTransform>("RectTransform");
    types.Add<HitArea>("HitArea");
    // The one entry here whose string differs from its class name; content says "Image", so the
    // two must not be brought into line.
    types.Add<UIImage>("Image");
    types.Add<Text>("Text");
    types.Add<Button>("Button");
    types.Add<Toggle>("Toggle");
    types.Add<ToggleGroup>("ToggleGroup");
    types.Add<InputField>("InputField");
    types.Add<Dropdown>("Dropdown");
    types.Add<ScrollArea>("ScrollArea");
    types.Add<LayoutElement>("LayoutElement");
    types.Add<RowLayout>("RowLayout");
    types.Add<ColumnLayout>("ColumnLayout");
    types.Add<GridLayout>("GridLayout");
    types.Add<SizeFitter>("SizeFitter");
    types.Add<AspectFitter>("AspectFitter");
    types.Add<SafeAreaFitter>("SafeAreaFitter");
}

}  // namespace engine
