/*
 * Manages the layers and their tabs, one pair per item type, and shows the layer whose tab is
 * selected. `Refresh` collects both from their containers and connects them, while `AddLayer`
 * creates a pair from prefabs. The item type is the only thing that joins a layer to its tab, so
 * lookups go through it. A touched tab fades the layers over and raises an event, whereas
 * `ShowSelectionAtOnce` sets the same state without fades or events. `OnUpdate` slides a marker
 * towards the selected tab.
 */
#include "ui/inventory/InventoryView.h"

#include <algorithm>

#include "core/math/SmoothDamp.h"
#include "core/objects/TransformExtension.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "ui/widgets/UIFader.h"

namespace VEXO {

namespace {

// With several widgets of one type the first in the list wins, and null means that there is none.
template <class Widget>
Widget* FirstOfType(const std::vector<Handle<Widget>>& widgets, const ItemType* itemType)
{
    const auto found =
        std::ranges::find_if(widgets, [itemType](const auto& widget) { return widget->GetItemType() == itemType; });
    return found == widgets.end() ? nullptr : found->get();
}

template <class Widget>
std::vector<Handle<Widget>> AllBelow(const Transform& container)
{
    // Inactive objects must be included, because `ShowSelectionAtOnce` deactivates the layers that
    // are not selected. A later `Refresh` would lose them otherwise.
    const auto found = container.GetComponentsInChildren<Widget>(Search::IncludeInactive);
    return {found.begin(), found.end()};
}

void ShowAtOnce(UIFader& fader, bool shown)
{
    // A running fade would go on changing the alpha after it is set here.
    fader.StopAllRoutines();
    fader.SetAlpha(shown ? 1.0F : 0.0F);
}

}  // namespace

void InventoryLayerPrefabEntry::Describe(TypeBuilder<InventoryLayerPrefabEntry>& type)
{
    type.Field("itemType", &InventoryLayerPrefabEntry::itemType)
        .Field("layerViewPrefab", &InventoryLayerPrefabEntry::layerViewPrefab);
}

void InventoryView::Describe(TypeBuilder<InventoryView>& type)
{
    type.Base<View>()
        .Field("layerContainer", &InventoryView::layerContainer)
        .Field("layerTabContainer", &InventoryView::layerTabContainer)
        .Field("layerTabPrefab", &InventoryView::layerTabPrefab)
        .Field("layerPrefabs", &InventoryView::layerPrefabs)
        .Field("layerTabSlider", &InventoryView::layerTabSlider)
        .Field("layerTabSliderSmoothTime", &InventoryView::layerTabSliderSmoothTime)
        .Field("layerTabSelected", &InventoryView::layerTabSelected)
        .Field("onSlotTouchedEvent", &InventoryView::onSlotTouchedEvent)
        .Field("onSlotSelectedEvent", &InventoryView::onSlotSelectedEvent)
        .Field("onLayerTabSelectionEvent", &InventoryView::onLayerTabSelectionEvent);
}

// Raises no event; `OnTabTouched` does that. With a null tab the layers and the tab backgrounds
// fade out.
void InventoryView::SetLayerTabSelected(InventoryLayerTabView* tab)
{
    layerTabSelected = tab;
    for (const auto& layer : layers) {
        layer->Fader()->Fade(IsSelected(*layer) ? 1.0F : 0.0F);
    }
    for (const auto& other : layerTabs) {
        other->BackgroundFader()->Fade(other == layerTabSelected ? 1.0F : 0.0F);
    }
}

InventoryLayerView* InventoryView::GetSelectedLayer() const
{
    return layerTabSelected ? FindLayer(layerTabSelected->GetItemType()) : nullptr;
}

InventoryLayerView* InventoryView::GetLayerPrefab(const ItemType* itemType) const
{
    const auto found =
        std::ranges::find_if(layerPrefabs, [itemType](const auto& entry) { return entry.itemType == itemType; });
    return found == layerPrefabs.end() ? nullptr : found->layerViewPrefab.get();
}

// Gives null for a type without a tab. `IsSelected` compares this result with the selected tab.
InventoryLayerTabView* InventoryView::GetLayerTab(const ItemType* itemType) const
{
    return FirstOfType(layerTabs, itemType);
}

// For callers that need the layer to exist. `FindLayer` does the same search but gives null
// instead of throwing.
InventoryLayerView& InventoryView::GetLayer(const ItemType* itemType) const
{
    InventoryLayerView* layer = FindLayer(itemType);
    if (layer == nullptr) {
        throw InvalidOperationError("No layers support " + Handle(itemType)->name + " type");
    }
    return *layer;
}

InventoryLayerView& InventoryView::AddLayer(ItemType* itemType)
{
    // The prefab and the duplicate check come before the first `Instantiate`, so a refused call
    // leaves no half-made pair behind.
    const Handle<InventoryLayerView> prefab = GetLayerPrefab(itemType);
    if (!prefab) {
        throw ArgumentError("no layer view prefab found for itemType " + Handle(itemType)->name);
    }
    if (ContainsLayer(itemType)) {
        throw ArgumentError("inventory view already contains a layer for item type " + itemType->name);
    }
    InventoryLayerView& layer = Instantiate(prefab, &layerContainer->object());
    InventoryLayerTabView& tab = Instantiate(layerTabPrefab, &layerTabContainer->object());
    // The types must be set before `ShowSelectionAtOnce` below, which matches layers to tabs by
    // them.
    layer.SetItemType(itemType);
    layer.SetInventory(this);
    tab.SetItemType(itemType);
    tab.Touched.AddOnce(this, &InventoryView::OnTabTouched);
    layers.emplace_back(&layer);
    layerTabs.emplace_back(&tab);
    // If nothing was selected before, the first tab in the list becomes the selected one.
    ShowSelectionAtOnce();
    return layer;
}

void InventoryView::RemoveLayer(const ItemType* itemType)
{
    // Both are looked up before anything changes, so when either is missing the lists stay as they
    // were.
    const Handle<InventoryLayerView> layer = FindLayer(itemType);
    const Handle<InventoryLayerTabView> tab = GetLayerTab(itemType);
    if (!layer) {
        throw ArgumentError("inventory view does not contain a layer for item type " + Handle(itemType)->name);
    }
    if (!tab) {
        throw ArgumentError("inventory view does not contain a layer tab for item type " + itemType->name);
    }
    tab->Touched.Remove(this);
    std::erase(layers, layer);
    std::erase(layerTabs, tab);
}

// Empties the slots but keeps the layers, the tabs and the selected tab.
void InventoryView::Clear()
{
    for (const auto& layer : layers) {
        layer->Clear();
    }
}

void InventoryView::Refresh()
{
    layers = AllBelow<InventoryLayerView>(*layerContainer);
    layerTabs = AllBelow<InventoryLayerTabView>(*layerTabContainer);
    for (const auto& tab : layerTabs) {
        // `Refresh` may meet tabs that are already connected, from an earlier run or from
        // `AddLayer`, so the listener is added only once.
        tab->Touched.AddOnce(this, &InventoryView::OnTabTouched);
    }
    RefreshLayerTabViews();
    for (const auto& layer : layers) {
        layer->SetInventory(this);
    }
    // Has to follow the filling of both lists, since it pairs layers with tabs.
    ShowSelectionAtOnce();
}

void InventoryView::RefreshLayerTabViews()
{
    for (const auto& tab : layerTabs) {
        tab->Refresh();
    }
}

// `layerTabSlider` is not required here, because `OnUpdate` does without it.
void InventoryView::CheckDependencies()
{
    RequireLink(layerContainer, "no layer container found in ", *this);
    RequireLink(layerTabContainer, "no layerTabContainer found in ", *this);
    RequireLink(layerTabPrefab, "no layerTabViewPrefab found in ", *this);
    RequireLink(!layerPrefabs.empty(), "no layerView prefabs found in ", *this);
}

void InventoryView::OnCreated()
{
    // Comes first because `Refresh` dereferences both containers.
    CheckDependencies();
    Refresh();
}

void InventoryView::OnUpdate()
{
    // The scale is a divisor below, so a marker scaled to 0 is skipped, as is a missing marker or
    // selection.
    if (!layerTabSlider || !layerTabSelected || layerTabSlider->WorldScale().x == 0.0F) {
        return;
    }
    // Measured from the marker's own place, so that it does not trail behind when the screen follows the camera.
    const float offset =
        (layerTabSlider->Position().x - layerTabSelected->transform().Position().x) / layerTabSlider->WorldScale().x;
    // The distance is damped towards 0, and the velocity is kept between frames for a smooth
    // motion. With the marker at 300, the tab at 100 and a world scale of 2, the offset is 100.
    const Vec3 remaining =
        SmoothDamp({offset, 0.0F, 0.0F}, Vec3(0.0F), layerTabSliderVelocity, layerTabSliderSmoothTime, Time::Delta());
    // Turns the change into the units of the local position. If 80 of an offset of 100 remains and
    // the local scale is 1, the step is -20 and the marker moves left.
    const float step = (remaining.x - offset) * layerTabSlider->LocalScale().x;
    TransformExtension::SetLocalX(*layerTabSlider, layerTabSlider->LocalPosition().x + step);
}

void InventoryView::OnTabTouched(InventoryLayerTabView& tab)
{
    // Has to be read before the selection is overwritten. Touching the selected tab again repeats
    // the fades but raises no event.
    const bool changed = layerTabSelected != &tab;
    SetLayerTabSelected(&tab);
    if (changed) {
        // Raised after the new tab is stored, so listeners that call `GetSelectedLayer` get the
        // new layer.
        onLayerTabSelection.Raise(tab, tab.GetItemType());
    }
}

InventoryLayerView* InventoryView::FindLayer(const ItemType* itemType) const
{
    return FirstOfType(layers, itemType);
}

// Compares tabs rather than types, so a layer whose type has no tab is not selected.
bool InventoryView::IsSelected(const InventoryLayerView& layer) const
{
    return layerTabSelected && layerTabSelected == GetLayerTab(layer.GetItemType());
}

void InventoryView::ShowSelectionAtOnce()
{
    if (!layerTabSelected && !layerTabs.empty()) {
        // Chosen without an event, so whoever needs the first selection has to ask for it.
        layerTabSelected = layerTabs.front();
    }
    for (const auto& layer : layers) {
        ShowAtOnce(*layer->Fader(), IsSelected(*layer));
        // Layers that are not selected are switched off altogether, not just made transparent.
        layer->object().SetActive(IsSelected(*layer));
    }
    for (const auto& tab : layerTabs) {
        ShowAtOnce(*tab->BackgroundFader(), tab == layerTabSelected);
    }
}

}  // namespace VEXO
