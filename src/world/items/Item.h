// Everything that the child can own.
#pragma once

#include <string>
#include <vector>

#include "world/items/ItemType.h"

namespace VEXO {

/// An item is known everywhere by its asset name: in the database, in saves and in localization keys.
class Item : public DataAsset, public ILocalizable {
public:
    static void Describe(TypeBuilder<Item>& type);

    const Asset<ItemType>& GetItemType() const { return itemType; }
    const Asset<Sprite>& Body() const { return body; }
    const std::string& Label() const { return label; }
    const std::string& Description() const { return description; }
    const Handle<Object>& UserData() const { return userData; }
    bool Stackable() const { return itemType->Stackable(); }
    bool Zeroable() const { return itemType->Zeroable(); }
    /// An entry of this item at that amount is on its way out of its layer, so no save keeps it.
    bool LeavesAt(int amount) const { return amount == 0 && !Zeroable(); }

    /// These three are the item's own where it has one, else its type's.
    const std::vector<Vec2i>& Slots() const;
    int Multiplicity() const;
    const Handle<SceneObject>& ItemPrefab() const;

    std::vector<LocalizedField>& LocalizedFields() override { return localizedFields; }

protected:
    void OnLoaded() override;

private:
    static constexpr int MultiplicityOfType = -1;

    Asset<ItemType> itemType;
    Asset<Sprite> body;
    std::string label;
    std::string description;
    std::vector<Vec2i> slots;
    int multiplicity = MultiplicityOfType;
    Handle<Object> userData;
    Handle<SceneObject> itemPrefab;
    std::vector<LocalizedField> localizedFields;
};

/// Tags a scene object with an item.
class ItemEntity : public Component {
public:
    static void Describe(TypeBuilder<ItemEntity>& type);

    const Asset<Item>& GetItem() const { return item; }

private:
    Asset<Item> item;
};

}  // namespace VEXO
