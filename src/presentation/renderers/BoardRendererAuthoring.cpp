// The steps that build a board's layers and keep them in order. Play needs only those that loading runs.
#include "board/Fwd.h"
#include "presentation/occlusion/BoardOccluder.h"
#include "presentation/renderers/BoardLayer.h"
#include "presentation/renderers/BoardLayerRenderer.h"
#include "presentation/renderers/BoardRenderer.h"

namespace VEXO::Castellune {

void BoardRenderer::RefreshLayers()
{
    const auto found = GetComponentsInChildren<BoardLayerRenderer>();
    layerRenderers.assign(found.begin(), found.end());
}

void BoardRenderer::ReorderLayers()
{
    std::erase(layerRenderers, nullptr);
    std::ranges::stable_sort(layerRenderers, {},
                             [](BoardLayerRenderer* entry) { return Handle(entry->Layer())->sortingOrder; });
    // The index counts the layers of sub-boards that the list holds too, and a hidden layer, which it lacks, is
    // left where the others' indices put it.
    for (std::size_t index = 0; index < layerRenderers.size(); ++index) {
        SceneObject& layerObject = layerRenderers[index]->object();
        if (layerObject.Parent() == &layerContainer->object()) {
            layerObject.SetSiblingIndex(static_cast<int>(index));
        }
    }
}

void BoardRenderer::RefreshLayersVisibility(const BoardLayer* layer, bool includeSubBoards)
{
    if (BoardLayerRenderer* layerRenderer = GetLayerRenderer(layer)) {
        layerRenderer->SetVisible(Handle(layer)->visible);
    }
    if (includeSubBoards) {
        for (BoardRenderer* subRenderer : SubBoardRenderers()) {
            subRenderer->RefreshLayersVisibility(layer, true);
        }
    }
}

BoardLayerRenderer& BoardRenderer::AddLayerRenderer(BoardLayer* layer)
{
    SceneObject& created = SceneObject::Create(Handle(layer)->name, &layerContainer->object());
    // Asleep until it is set up, since it checks its links when it wakes.
    created.SetActive(false);
    auto& layerRenderer = created.AddComponent<BoardLayerRenderer>();
    layerRenderer.RefreshDependencies();
    layerRenderer.SetUp(layer);
    layerRenderers.emplace_back(&layerRenderer);
    created.SetActive(true);
    return layerRenderer;
}

void BoardRenderer::RefreshHierarchy(bool includeSubBoardRenderers, ChangeList* changes)
{
    std::erase(layerRenderers, nullptr);
    for (BoardLayerRenderer* layerRenderer : layerRenderers) {
        layerRenderer->RefreshHierarchy(changes);
        if (layerRenderer->transform().LocalPosition() != Vec3()) {
            layerRenderer->transform().SetLocalPosition({});
            NoteChange(changes, *layerRenderer);
        }
    }
    if (auto* occluder = GetComponent<BoardOccluder>()) {
        occluder->RefreshHierarchy(changes);
    }
    if (includeSubBoardRenderers) {
        for (BoardRenderer* subRenderer : SubBoardRenderers()) {
            subRenderer->RefreshHierarchy(true, changes);
        }
    }
}

}  // namespace VEXO::Castellune
