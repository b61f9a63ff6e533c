#pragma once

#include "ui/inventory/InventoryItemViewer.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace VEXO::Castellune {

/// The panel that shows the selected collectable large, with its name.
class CollectableViewer final : public InventoryItemTypeViewer {
public:
    static void Describe(TypeBuilder<CollectableViewer>& type);

    void SetItem(Item* value) override;
    void CheckDependencies() override;

private:
    Handle<UIImage> itemImage;
    Handle<Text> itemText;
    Handle<Animator> itemViewAnimator;
    Handle<Transform> glow;
};

}  // namespace VEXO::Castellune
