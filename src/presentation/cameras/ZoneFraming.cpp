/*
 * Widens a fixed camera's view, on its activation, until the board cells of its zone fit the
 * screen. Creation records the content's size and subscribes `Frame`, which passes that size and
 * the zone's cells to the camera system.
 */
#include "presentation/cameras/ZoneFraming.h"

#include "board/model/Board.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tilemaps/Grid.h"
#include "presentation/cameras/CameraSystem.h"
#include "presentation/cameras/VirtualCamera.h"

namespace VEXO::Castellune {

void ZoneFraming::Describe(TypeBuilder<ZoneFraming>& type)
{
    type.Base<Component>().Inject(&ZoneFraming::cameraSystem).Field("zone", &ZoneFraming::zone);
}

void ZoneFraming::OnCreated()
{
    auto* camera = GetComponent<VirtualCamera>();
    RequireLink(zone, "no zone found in ", *this);
    // Must be read before `Frame` first overwrites the camera's size. Starting from the current
    // size instead would carry the widening of one activation into the next, and the view could
    // not shrink back.
    ownSize = camera->OrthographicSize();
    Handle(camera)->onActivated.Add(this, [this](const Handle<VirtualCamera>&) { Frame(); });
}

void ZoneFraming::Frame()
{
    auto* camera = GetComponent<VirtualCamera>();
    const Board* board = GetComponentInParent<Board>();
    // A zone that follows the hero or travels along a track shows the rest of the board as it goes.
    if (camera->FrameMode() != VirtualCameraFrameMode::Fix || board == nullptr) {
        return;
    }
    camera->SetOrthographicSize(cameraSystem->SizeToClear(Vec2(transform().Position()),
                                                          board->GetCellCenteredPositions(zone->WorldBounds()),
                                                          Vec2(board->Grid()->cellSize), ownSize));
}

}  // namespace VEXO::Castellune
