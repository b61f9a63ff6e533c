/*
 * Describes the fields of an item type and, once it is loaded, names the two labels that can be
 * localized.
 */
#include "world/items/ItemType.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO {

void ItemType::Describe(TypeBuilder<ItemType>& type)
{
    type.Base<DataAsset>()
        .Implements<ILocalizable>()
        .Field("icon", &ItemType::icon)
        .Field("labelSingular", &ItemType::labelSingular)
        .Field("labelMultiple", &ItemType::labelMultiple)
        .Field("stackable", &ItemType::stackable)
        .Field("zeroable", &ItemType::zeroable)
        .Field("multiplicity", &ItemType::multiplicity)
        .Field("slots", &ItemType::slots)
        .Field("itemPrefab", &ItemType::itemPrefab);
}

void ItemType::OnLoaded()
{
    // The keys start with the asset's name, so a type named "Coin" gets "Coin.labelSingular" and
    // "Coin.labelMultiple". Assigning the list, not appending to it, keeps it at two entries after
    // another load.
    localizedFields = {LocalizedField("labelSingular", name + ".labelSingular"),
                       LocalizedField("labelMultiple", name + ".labelMultiple")};
}

}  // namespace VEXO
