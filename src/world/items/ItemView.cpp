/*
 * Keeps a label and a sprite and passes them on to the text and image that show them. The setters
 * store first and then update the display, and Refresh sends the stored values through them again.
 */
#include "world/items/ItemView.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace VEXO {

void ItemView::Describe(TypeBuilder<ItemView>& type)
{
    type.Base<View>()
        .Field("bodyImage", &ItemView::bodyImage)
        .Field("labelText", &ItemView::labelText)
        .Field("refreshAtStart", &ItemView::refreshAtStart)
        .Field("label", &ItemView::label)
        .Field("body", &ItemView::body);
}

void ItemView::SetBody(Sprite* sprite)
{
    body = sprite;
    bodyImage->SetSprite(body);
}

void ItemView::SetLabel(std::string text)
{
    label = std::move(text);
    // The text is optional; without one the label is only remembered.
    if (labelText) {
        labelText->SetText(label);
    }
}

void ItemView::Refresh()
{
    SetLabel(label);
    SetBody(body);
}

void ItemView::CheckDependencies()
{
    RequireLink(bodyImage, "no body image found in ", *this);
}

void ItemView::OnCreated()
{
    // Comes before Refresh, because SetBody uses the image without testing it.
    CheckDependencies();
    if (refreshAtStart) {
        Refresh();
    }
}

}  // namespace VEXO
