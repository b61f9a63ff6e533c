#pragma once

#include "core/objects/IDependencies.h"
#include "engine/input/PointerEvents.h"
#include "shell/views/View.h"
#include "world/items/ItemType.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace VEXO {

class UIFader;

/// The tab of one item type. Its template must carry some type, since it checks its links before it is given its own.
class InventoryLayerTabView final : public View, public IDependencies, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<InventoryLayerTabView>& type);

    const Asset<ItemType>& GetItemType() const { return itemType; }
    void SetItemType(ItemType* value);
    const Handle<UIFader>& BackgroundFader() const { return backgroundFader; }
    void Refresh() { SetItemType(itemType); }

    void OnPointerClick(const PointerEvent& event) override;

    void CheckDependencies() override;
    void RefreshDependencies() override;

    Event<InventoryLayerTabView&> Touched;

private:
    void OnLoaded() override { RefreshDependencies(); }
    void OnCreated() override;

    Asset<ItemType> itemType;
    Handle<UIImage> iconImage;
    Handle<Text> labelText;
    Handle<UIFader> backgroundFader;
};

}  // namespace VEXO
