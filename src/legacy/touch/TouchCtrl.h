// Where the older framework's touch manager gets its touches from.
#pragma once

#include <vector>

#include "engine/input/Input.h"

class ITouchCtrl {
public:
    virtual ~ITouchCtrl() = default;

    /// The touches of this frame, those that end in it included.
    virtual std::vector<engine::Touch> LTouch() = 0;
    /// In screen pixels.
    virtual engine::Vec3 MousePosition() const = 0;
    virtual int TouchCount() const = 0;
};

/// A controller that nobody touches.
class TouchCtrlBase : public ITouchCtrl {
public:
    std::vector<engine::Touch> LTouch() override { return {}; }
    engine::Vec3 MousePosition() const override { return {}; }
    int TouchCount() const override { return 0; }
    /// After the manager has handled a frame's touches.
    virtual void Clean() {}
};

class TabletteTouchCtrl : public TouchCtrlBase {
public:
    std::vector<engine::Touch> LTouch() override;
    engine::Vec3 MousePosition() const override;
    /// The fingers that are down.
    int TouchCount() const override;
};

/// Makes one touch out of the left mouse button. On a desktop's touch screen the first finger stands in for it.
class MouseTouchCtrl final : public TabletteTouchCtrl {
public:
    /// The touch's delta is its start point minus where it is now. It is not counted by `TouchCount`.
    std::vector<engine::Touch> LTouch() override;

private:
    /// In pixels.
    static constexpr float m_MouseScrollThreshold = 2.0F;
    /// After resting for this many seconds, the touch starts anew from where it is.
    static constexpr float m_DragTimeTreshold = 0.5F;

    engine::TouchPhase FollowHeld(engine::Vec2 pointer);

    engine::Vec2 m_MouseLastPos;
    engine::Vec2 m_MousePosStart;
    float m_StartDragTime = 0.0F;
    bool m_IsHold = false;
    float m_StartTouchTime = 0.0F;
};

namespace TouchCreator {

inline engine::Touch CreateTouch(int fingerId, int tapCount, engine::Vec2 position, engine::Vec2 deltaPos,
                                 float timeDelta, engine::TouchPhase phase)
{
    return {fingerId, position, deltaPos, timeDelta, tapCount, phase};
}

}  // namespace TouchCreator
