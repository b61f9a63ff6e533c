// The scene's camera service: it tells the virtual cameras whom to follow, and switches them by their triggers.
#pragma once

#include <span>
#include <vector>

#include "core/Engine.h"
#include "core/injection/ServiceInstaller.h"

namespace engine {
class CameraBrain;
}

namespace VEXO::Castellune {

class CameraOverlay;
class VirtualCamera;

class CameraSystem final : public Component {
public:
    /// Cells of the world, by their centres.
    struct Cells {
        std::vector<Vec3> centres;
        Vec2 size{1.0F};
    };

    static void Describe(TypeBuilder<CameraSystem>& type);

    CameraBrain* Brain() const { return cameraBrain; }
    /// The one that the brain shows, or null.
    VirtualCamera* Current() const;

    /// What the cameras in `Follow` mode keep in view, and what the triggers test.
    Transform* Follow() const { return follow; }
    void SetFollow(Transform* target);

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);

    void AddOverlay(CameraOverlay& overlay);
    void RemoveOverlay(CameraOverlay& overlay);
    /// The smallest lens size, from `size` up, at which a view on `middle` shows all of the cells on the screen and
    /// none under the buttons of an overlay, nor under those of `hidden`, which are not shown yet. A button over the
    /// middle of the view is passed over, since no size would clear it.
    float SizeToClear(Vec2 middle, std::span<const Vec3> cellCentres, Vec2 cellSize, float size,
                      std::span<CameraOverlay* const> hidden = {}) const;
    /// Whether the main camera shows all of `area`, in world units, on the screen and under none of the buttons of an
    /// overlay.
    bool ShowsClear(const Rect& area) const;

    /// What the child may tap next, such as the hero's moves, which the views that follow keep in reach. None when
    /// there is nothing to tap.
    const Cells& CellsToKeep() const { return cellsToKeep; }
    void SetCellsToKeep(Cells cells) { cellsToKeep = std::move(cells); }

    /// Runs by itself every frame. Cameras without triggers are left to code.
    void UpdateCurrentCamera();

    /// Raised only for the switches that triggers cause.
    Event<VirtualCamera&> VirtualCameraActivated;
    Event<VirtualCamera&> VirtualCameraDeactivated;

private:
    void OnCreated() override;
    void OnUpdate() override { UpdateCurrentCamera(); }

    void HandTarget(VirtualCamera& camera) const;
    /// Those of the overlays, and of `hidden`, in lens sizes from the middle of the view.
    std::vector<Rect> Covers(std::span<CameraOverlay* const> hidden = {}) const;

    Handle<CameraBrain> cameraBrain;
    Handle<Transform> follow;
    std::vector<Handle<VirtualCamera>> virtualCameras;
    std::vector<Handle<CameraOverlay>> overlays;
    Cells cellsToKeep;
};

class CameraSystemInstaller final : public ServiceInstaller<CameraSystem> {
public:
    static void Describe(TypeBuilder<CameraSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
