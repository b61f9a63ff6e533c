// The fixture for tests of the older touch layer: a camera, a touch manager, and fingers placed in world units.
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/platform/Device.h"
#include "legacy/touch/MultiTouchMgr.h"
#include "legacy/touch/Touchable.h"
#include "support/Near.h"
#include "support/PointerTest.h"

class TouchSceneTest : public PointerTest {
protected:
    TouchSceneTest() { engine::GetDevice().isMobile = true; }

    /// `objects` goes on a scene's list of objects.
    void LoadTouchScene(const std::string& objects)
    {
        engine::Scene& scene = LoadScene(R"(
objects:
  - { name: Camera, position: [0, 0, -10], components: { Camera: {}, WorldRaycaster: {}, TouchInstaller: {} } })" +
                                         objects);
        manager = &scene.GetContainer().Resolve<MultiTouchMgr>();
    }

    static engine::Vec2 At(float x, float y) { return engine::Camera::Main()->WorldToScreen({x, y, 0}); }
    engine::Vec3 PositionOf(std::string_view path) { return ObjectAt(path).transform().Position(); }

    /// What is dragged follows in the frame after the finger's move.
    void DragTo(float x, float y)
    {
        MoveTo(At(x, y));
        RunFrames();
    }

    template <class... Args>
    void Note(engine::Event<Args...>& event, const std::string& word)
    {
        event.Add(nullptr, [this, word](Args...) { trace += word + " "; });
    }
    /// The words noted since the last call.
    std::string Heard() { return std::exchange(trace, {}); }

    engine::Handle<MultiTouchMgr> manager;
    std::string trace;
};
