/*
 * Fits a virtual camera and a border sprite to the cells of the board above it. The border is
 * placed once, on creation, while the view is worked out anew at each activation of the camera. It
 * therefore takes the screen's shape and the hidden overlays as they are at that moment.
 */
#include "rules/battle/BattleFraming.h"

#include "board/model/Board.h"
#include "engine/graphics/Screen.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/tilemaps/Grid.h"
#include "presentation/cameras/CameraOverlay.h"
#include "presentation/cameras/CameraSystem.h"
#include "presentation/cameras/VirtualCamera.h"

namespace VEXO::Castellune {

void BattleFraming::Describe(TypeBuilder<BattleFraming>& type)
{
    type.Base<Component>()
        .Inject(&BattleFraming::cameraSystem)
        .Field("border", &BattleFraming::border)
        .Field("margin", &BattleFraming::margin)
        .Field("smallestSize", &BattleFraming::smallestSize);
}

void BattleFraming::OnCreated()
{
    Handle(GetComponent<VirtualCamera>())->onActivated.Add(this, [this](const Handle<VirtualCamera>&) { Frame(); });
    if (border) {
        // Added once to the width and once to the height, so it covers two opposite rims together:
        // cells of 8 by 8 give a border of 8.625 by 8.625.
        constexpr float BothRims = 0.625F;
        const Bounds cells = CellBounds();
        border->transform().SetPosition(cells.center);
        border->size = Vec2(cells.size) + BothRims;
    }
}

Bounds BattleFraming::CellBounds() const
{
    return Handle(GetComponentInParent<Board>())->Navigation()->WorldBounds();
}

void BattleFraming::Frame()
{
    // Figures stand taller than their cells, and bubbles higher still.
    constexpr float Headroom = 0.25F;
    const Bounds cells = CellBounds();
    const Vec2 half = Vec2(cells.size) / 2.0F + margin;
    const float aspect = Screen::Aspect();
    const Vec2 middle(cells.center.x, cells.center.y + Headroom);
    // Only x and y are framed; the camera keeps its z.
    transform().SetPosition({middle, transform().Position().z});
    // An orthographic size is half the view's height, so the half width is divided by the aspect.
    // For cells of 8 by 8, no margin and an aspect of 0.5, the width needs 4 / 0.5 = 8, which
    // beats the 4 for the height. smallestSize is the floor.
    const float fitted = std::max({smallestSize, half.y, half.x / aspect});
    const Board& board = *Handle(GetComponentInParent<Board>());
    // The battle's own screens show only once it has begun, and would pull the view about if it made room then.
    std::vector<CameraOverlay*> own = board.GetComponentsInChildren<CameraOverlay>(Search::IncludeInactive);
    // Active overlays are dropped, so own keeps just the inactive ones, which the search finds
    // only with IncludeInactive.
    std::erase_if(own, [](const CameraOverlay* overlay) { return overlay->object().IsActiveInHierarchy(); });
    GetComponent<VirtualCamera>()->SetOrthographicSize(
        cameraSystem->SizeToClear(middle, board.GetCellCenteredPositions(), Vec2(board.Grid()->cellSize), fitted, own));
}

}  // namespace VEXO::Castellune
