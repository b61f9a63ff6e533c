/*
 * Shows an item type's icon and plural label on a tab and reports clicks through `Touched`,
 * passing itself so that a listener can read its type. The tab does not select itself or move its
 * background fader; it only hands the fader out.
 */
#include "ui/inventory/InventoryLayerTabView.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/widgets/UIFader.h"

namespace VEXO {

void InventoryLayerTabView::Describe(TypeBuilder<InventoryLayerTabView>& type)
{
    type.Base<View>()
        .Field("itemType", &InventoryLayerTabView::itemType)
        .Field("iconImage", &InventoryLayerTabView::iconImage)
        .Field("labelText", &InventoryLayerTabView::labelText)
        .Field("backgroundFader", &InventoryLayerTabView::backgroundFader);
}

void InventoryLayerTabView::SetItemType(ItemType* value)
{
    itemType = value;
    // The type is dereferenced straight away, so it must not be null, and `Refresh` needs one to
    // be set already.
    iconImage->SetSprite(itemType->Icon());
    labelText->SetText(itemType->LabelMultiple());
}

void InventoryLayerTabView::OnPointerClick(const PointerEvent& /*event*/)
{
    if (CanvasGroup::AllowsInteraction(object())) {
        Touched.Raise(*this);
    }
}

void InventoryLayerTabView::CheckDependencies()
{
    RequireLink(iconImage, "no icon image found in ", *this);
    RequireLink(labelText, "no label text found in ", *this);
    RequireLink(itemType, "no item type found in ", *this);
    RequireLink(backgroundFader, "no backgroundFader found in ", *this);
}

// Looks among the children for the image and the text only; the type and the fader have to be
// linked beforehand, or the check fails.
void InventoryLayerTabView::RefreshDependencies()
{
    FillFromChildren(iconImage, *this);
    FillFromChildren(labelText, *this);
}

void InventoryLayerTabView::OnCreated()
{
    // `Refresh` uses the image, the text and the type, so all of them are checked first.
    CheckDependencies();
    Refresh();
}

}  // namespace VEXO
