// The two places in which the inventory screen shows cards.
#pragma once

#include "ui/inventory/InventoryItemViewer.h"
#include "ui/inventory/InventoryLayerView.h"

namespace engine {
class Button;
class UIImage;
}  // namespace engine

namespace VEXO::Castellune {

class CardView;

/// The grid of cards. Its slots' item views are card views.
class CardLayerView final : public InventoryLayerView {
public:
    static void Describe(TypeBuilder<CardLayerView>& type);

private:
    void SetSlotItemView(const Item& item, ItemView& itemView) override;
};

/// The panel that shows the selected card large.
class CardViewer final : public InventoryItemTypeViewer {
public:
    static void Describe(TypeBuilder<CardViewer>& type);

    void SetItem(Item* value) override;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnDisabled() override;

    Handle<CardView> cardView;
    Handle<UIImage> empty;
    Handle<Button> playButton;
    Vec3 scale{1.0F};
};

}  // namespace VEXO::Castellune
