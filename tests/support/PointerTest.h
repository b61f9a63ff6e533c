// The fixture for tests that touch the screen.
#pragma once

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

/// Touches enter where real ones do. At the default screen size a canvas unit is a pixel.
class PointerTest : public EngineTest {
protected:
    void Press(engine::Vec2 point, int finger = 0)
    {
        engine::GetInput().FeedTouchDown(finger, point);
        RunFrames();
    }
    void MoveTo(engine::Vec2 point, int finger = 0)
    {
        engine::GetInput().FeedTouchMove(finger, point);
        RunFrames();
    }
    void Release(engine::Vec2 point, int finger = 0)
    {
        engine::GetInput().FeedTouchUp(finger, point);
        RunFrames();
    }
    void TapAt(engine::Vec2 point)
    {
        Press(point);
        Release(point);
    }
    /// Fails the test when the object is hidden or covered.
    void Tap(std::string_view path)
    {
        const auto point = engine::GetEventSystem().FindTapPoint(ObjectAt(path));
        ASSERT_TRUE(point) << "no press reaches " << path;
        TapAt(*point);
    }
};
