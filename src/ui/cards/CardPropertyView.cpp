/*
 * Keeps an icon and a number and copies each into its UI element when it is set. The number also
 * decides whether the whole object is active. Refresh sends the stored values out again, which
 * OnStart does only on request.
 */
#include "ui/cards/CardPropertyView.h"

#include "core/bounds/RectTransformUtils.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace VEXO::Castellune {

void CardPropertyView::Describe(TypeBuilder<CardPropertyView>& type)
{
    type.Base<View>()
        .Field("iconImage", &CardPropertyView::iconImage)
        .Field("valueText", &CardPropertyView::valueText)
        .Field("icon", &CardPropertyView::icon)
        .Field("value", &CardPropertyView::value)
        .Field("refreshAtStart", &CardPropertyView::refreshAtStart);
}

void CardPropertyView::SetIcon(Sprite* sprite)
{
    icon = sprite;
    iconImage->SetSprite(icon);
}

void CardPropertyView::SetValue(int number)
{
    value = number;
    valueText->SetText(std::to_string(value));
    // This switches the whole object, icon included: 3 shows it and 0 hides it, and a later
    // positive number brings it back.
    object().SetActive(value > 0);
}

void CardPropertyView::Refresh()
{
    SetIcon(icon);
    SetValue(value);
}

void CardPropertyView::CheckDependencies()
{
    RequireLink(iconImage, "no icon image in ", *this);
    RequireLink(valueText, "no value text in ", *this);
}

void CardPropertyView::OnStart()
{
    CheckDependencies();
    RectTransformUtils::AnchorsToCorners(GetComponent<RectTransform>());
    // Without the flag the elements keep what they were set up with; a refresh with the default
    // value of 0 would hide the object.
    if (refreshAtStart) {
        Refresh();
    }
}

}  // namespace VEXO::Castellune
