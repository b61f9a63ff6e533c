#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "localization/fields/LocalizedField.h"

namespace engine {
class Sprite;
}

namespace VEXO {

/// What a family of items shares: how they stack, how many may be held, and the slots that one of them covers.
class ItemType : public DataAsset, public ILocalizable {
public:
    static void Describe(TypeBuilder<ItemType>& type);

    const Asset<Sprite>& Icon() const { return icon; }
    const std::string& LabelSingular() const { return labelSingular; }
    const std::string& LabelMultiple() const { return labelMultiple; }
    /// A stackable item has one entry whose amount grows; any other takes an entry for each unit.
    bool Stackable() const { return stackable; }
    /// Whether an entry may stay in its layer with amount 0.
    bool Zeroable() const { return zeroable; }
    /// The largest amount that may be held.
    int Multiplicity() const { return multiplicity; }
    /// The slots covered, as offsets from an entry's own.
    const std::vector<Vec2i>& Slots() const { return slots; }
    const Handle<SceneObject>& ItemPrefab() const { return itemPrefab; }

    std::vector<LocalizedField>& LocalizedFields() override { return localizedFields; }

protected:
    void OnLoaded() override;

private:
    Asset<Sprite> icon;
    std::string labelSingular;
    std::string labelMultiple;
    bool stackable = true;
    bool zeroable = true;
    int multiplicity = 0;
    std::vector<Vec2i> slots;
    Handle<SceneObject> itemPrefab;
    std::vector<LocalizedField> localizedFields;
};

}  // namespace VEXO
