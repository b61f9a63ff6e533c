/*
 * Ties a beacon's lit state to its component being enabled. Enabling registers it with the system
 * and starts watching a sphere around it; disabling undoes both. The culling group's reports set
 * `culled` and go out as `onVisible` and `onInvisible`, from which the system keeps its list of
 * beacons in view.
 */
#include "guidance/beacons/Beacon.h"

#include "engine/graphics/Overlay.h"
#include "engine/reflection/TypeBuilder.h"
#include "guidance/beacons/BeaconRenderer.h"
#include "guidance/beacons/BeaconSystem.h"

namespace VEXO::AssistMode {

void BeaconType::Describe(TypeBuilder<BeaconType>& type)
{
    type.Base<DataAsset>()
        .Field("mandatoryHideOnAccomplishment", &BeaconType::mandatoryHideOnAccomplishment)
        .Field("animated", &BeaconType::animated);
}

void Beacon::Describe(TypeBuilder<Beacon>& type)
{
    type.Base<Component>()
        .Inject(&Beacon::beaconSystem)
        .Field("type", &Beacon::beaconType)
        .Field("active", &Beacon::active)
        .Field("cullingRadius", &Beacon::cullingRadius)
        .Field("renderer", &Beacon::renderer);
}

void Beacon::SetActive(bool value)
{
    active = value;
    SetEnabled(value);
    if (renderer) {
        // The object itself stays active here, since the renderer fades only while its object is
        // active.
        renderer->SetVisible(value);
    } else {
        object().SetActive(value);
    }
}

void Beacon::OnEnabled()
{
    cullingGroup = std::make_unique<CullingGroup>(std::vector<BoundingSphere>{{transform().Position(), cullingRadius}});
    cullingGroup->stateChanged.Add(this, &Beacon::OnCullingChanged);
    // Must come before the first visibility report below, because registering adds the system's
    // handler for `onVisible`.
    beaconSystem->Register(*this);

    // The group reports only changes, and the beacon may be in view from the first.
    culled = true;
    if (cullingGroup->IsVisible(0)) {
        OnCullingChanged(0, true);
    }
}

void Beacon::OnDisabled()
{
    if (beaconSystem) {
        beaconSystem->Unregister(*this);
    }
    cullingGroup.reset();
}

void Beacon::OnCullingChanged(int /*sphere*/, bool visible)
{
    // Set before the event, so that a handler that asks `Culled` gets the new state.
    culled = !visible;
    (visible ? onVisible : onInvisible).Raise(*this);
}

void Beacon::DrawGizmo(Overlay& overlay) const
{
    const Color watched = culled ? Red : Green;
    overlay.WireSphere(transform().Position(), cullingRadius, cullingGroup ? watched : Grey);
}

}  // namespace VEXO::AssistMode
