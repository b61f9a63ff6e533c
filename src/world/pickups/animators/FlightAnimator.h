#pragma once

#include "core/easing/Ease.h"
#include "world/pickups/BoardPieceItemAnimator.h"

namespace VEXO::Castellune {

struct ItemSorting;

/// The base of the animators that pop something up in front of the camera and then fly it into the play screen.
class FlightAnimator : public BoardPieceItemAnimator {
public:
    static void Describe(TypeBuilder<FlightAnimator>& type);

protected:
    /// A picture of a board item that travels with the camera, and is destroyed with this.
    class ScreenCopy {
    public:
        /// Hides the original.
        ScreenCopy(const BoardPieceItem& original, const ItemSorting& sorting);
        ScreenCopy(const ScreenCopy&) = delete;
        ScreenCopy& operator=(const ScreenCopy&) = delete;
        ~ScreenCopy() { Destroy(copy); }

        SceneObject& object() const { return *copy; }
        Transform& transform() const { return copy->transform(); }

    private:
        Handle<SceneObject> copy;
    };

    FlightAnimator() = default;

    static SceneObject& CameraObject();

    /// These two start tweens on something that lies directly below the camera, and do not wait for them.
    void Appear(Transform& flyer, float fromScale, float toScale);
    void FlyTo(Transform& flyer, Vec3 worldTarget, Vec3 offset = Vec3(0.0F));
    /// Also fades the copy's shadow out.
    void Appear(const ScreenCopy& copy, float fromScale, float toScale);

    float appearTime = 0.15F;
    float appearScaleFactor = 4.0F;
    float waitTime = 0.1F;
    float disappearTime = 0.1F;

private:
    Ease appearScaleEase = Ease::BackOut;
    Ease appearMoveEase = Ease::BackOut;
    /// From the middle of the screen.
    Vec3 appearOffsset{0.0F};
    /// Only x counts.
    Vec3 disappearScale{0.2F};
    Ease disappearScaleEase = Ease::ExpoInOut;
    Ease disappearMoveEase = Ease::ExpoInOut;
};

}  // namespace VEXO::Castellune
