/*
 * Registers the stored fields of items and resolves the values that an item may leave to its type.
 */
#include "world/items/Item.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO {

void Item::Describe(TypeBuilder<Item>& type)
{
    type.Base<DataAsset>()
        .Implements<ILocalizable>()
        .Field("itemType", &Item::itemType)
        .Field("body", &Item::body)
        .Field("label", &Item::label)
        .Field("description", &Item::description)
        .Field("slots", &Item::slots)
        .Field("multiplicity", &Item::multiplicity)
        .Field("userData", &Item::userData)
        .Field("itemPrefab", &Item::itemPrefab);
}

const std::vector<Vec2i>& Item::Slots() const
{
    // An empty list means the type's slots, so an item cannot have an empty shape of its own.
    return slots.empty() ? itemType->Slots() : slots;
}

int Item::Multiplicity() const
{
    // Only -1 refers to the type; a 0 is the item's own value and is returned.
    return multiplicity == MultiplicityOfType ? itemType->Multiplicity() : multiplicity;
}

const Handle<SceneObject>& Item::ItemPrefab() const
{
    return itemPrefab ? itemPrefab : itemType->ItemPrefab();
}

void Item::OnLoaded()
{
    // Assigns rather than appends, so a derived class calls this before adding entries of its own.
    localizedFields = {LocalizedField("label", name + ".label")};
}

void ItemEntity::Describe(TypeBuilder<ItemEntity>& type)
{
    type.Base<Component>().Field("item", &ItemEntity::item);
}

}  // namespace VEXO
