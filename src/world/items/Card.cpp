/*
 * Registers the stored fields of cards and their categories, and on loading lists the texts to be
 * localized, with keys such as the asset name followed by ".label" or ".description".
 */
#include "world/items/Card.h"

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void CardCategory::Describe(TypeBuilder<CardCategory>& type)
{
    type.Base<DataAsset>()
        .Implements<ILocalizable>()
        .Field("label", &CardCategory::label)
        .Field("template", &CardCategory::frame)
        .Field("color", &CardCategory::color);
}

void CardCategory::OnLoaded()
{
    localizedFields = {LocalizedField("label", name + ".label")};
}

void Card::Describe(TypeBuilder<Card>& type)
{
    type.Base<Item>()
        .Field("order", &Card::order)
        .Field("hint", &Card::hint)
        .Field("category", &Card::category)
        .Field("power", &Card::power)
        .Field("pieceCounter", &Card::pieceCounter)
        .Field("pieceIcon", &Card::pieceIcon)
        .Field("audioClip", &Card::audioClip)
        .Field("animation", &Card::animation);
}

void Card::OnLoaded()
{
    // The base must come first: it assigns the list anew with the label alone, so entries added
    // before it would be lost.
    Item::OnLoaded();
    LocalizedFields().emplace_back("description", name + ".description");
    LocalizedFields().emplace_back("category");
}

}  // namespace VEXO::Castellune
