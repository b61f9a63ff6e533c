/*
 * Shows a beacon as an arrow and a glow on a root that is turned to a direction. Loading pushes
 * the described orientation and colours into the scene objects. Opacity is passed on to the board
 * object renderer, so no copy of it is kept here.
 */
#include "guidance/beacons/BoardBeaconRenderer.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"
#include "presentation/renderers/BoardObjectRenderer.h"

namespace VEXO::Castellune {

namespace {

constexpr float DegreesPerDirection = 45.0F;
constexpr float NorthAngle = -180.0F;

}  // namespace

void BoardBeaconRenderer::Describe(TypeBuilder<BoardBeaconRenderer>& type)
{
    type.Base<AssistMode::BeaconRenderer>()
        .Field("rotationalOffset", &BoardBeaconRenderer::rotationalOffset)
        .Field("boardObjectRenderer", &BoardBeaconRenderer::boardObjectRenderer)
        .Field("arrow", &BoardBeaconRenderer::arrow)
        .Field("glow", &BoardBeaconRenderer::glow)
        .Field("root", &BoardBeaconRenderer::root)
        .Field("arrowColor", &BoardBeaconRenderer::arrowColor)
        .Field("glowColor", &BoardBeaconRenderer::glowColor)
        .Field("orientation", &BoardBeaconRenderer::orientation);
}

void BoardBeaconRenderer::OnLoaded()
{
    // SetOrientation uses the root unchecked, so a beacon without one must skip it here.
    if (root) {
        SetOrientation(orientation);
    }
    if (arrow) {
        arrow->color = arrowColor;
    }
    if (glow) {
        glow->color = glowColor;
    }
}

float BoardBeaconRenderer::Alpha() const
{
    return boardObjectRenderer->Alpha();
}

void BoardBeaconRenderer::SetAlpha(float alpha)
{
    boardObjectRenderer->SetAlpha(alpha);
}

void BoardBeaconRenderer::SetOrientation(BoardBeaconOrientation value)
{
    orientation = value;
    root->SetRotation(FromEuler({0.0F, 0.0F, GetAngle(value)}));
}

float BoardBeaconRenderer::GetAngle(BoardBeaconOrientation direction) const
{
    // Each direction after North takes off another 45 degrees. Without an offset North gives -180,
    // and East, with the value 2, gives -180 - 90 = -270.
    return rotationalOffset + NorthAngle - DegreesPerDirection * static_cast<float>(direction);
}

}  // namespace VEXO::Castellune
