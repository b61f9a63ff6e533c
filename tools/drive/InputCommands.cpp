// Fingers and keys. They enter where those of a real device do.
#include <fmt/format.h>

#include "drive/Commands.h"
#include "drive/Objects.h"
#include "engine/base/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/Codec.h"

namespace drive {
namespace {

Vec2 ScreenPositionOf(const SceneObject& object)
{
    return Handle(Camera::Main())->WorldToScreen(object.transform().Position());
}

/// An object's position, or pixels from the upper left, as a screenshot counts them.
Vec2 PointAt(Words place)
{
    if (place.size() == 1) {
        return ScreenPositionOf(FindObject(place[0]));
    }
    // The screen's y runs upwards here, so the given one is flipped: on a screen 1000 high, 200
    // from the top becomes 800.
    return {ToNumber(place[0]), static_cast<float>(Screen::Height()) - ToNumber(place[1])};
}

// An object is waited for until a finger can reach it, but pixels are pressed at once. The finger
// stays down until it is released by another command.
void Press(Session& session, Words place)
{
    session.Press(place.size() == 1 ? WaitForTapPoint(session, place[0]) : PointAt(place));
}

void Type(Session& session, Words words)
{
    GetInput().FeedText(Join({words.begin(), words.end()}, " "));
    session.RunFrames();
}

void Strike(Session& session, Words arguments)
{
    // Splits the names once, so that the same keys go down and come up: "A+B" holds both together.
    const auto feed = [names = Split(arguments[0], '+')](bool isDown) {
        for (const std::string& name : names) {
            GetInput().FeedKey(DecodeAs<Key>(name), isDown);
        }
    };
    feed(true);
    // Without a duration the keys stay down for one frame's time, so that the game runs while they
    // are held.
    session.RunSeconds(arguments.size() > 1 ? ToNumber(arguments[1]) : Session::FrameTime);
    feed(false);
    session.RunFrames();
}

}  // namespace

Vec2 WaitForTapPoint(Session& session, const std::string& path)
{
    std::optional<Vec2> point;
    // It must hold still, or it would slide out from under the finger.
    const auto isSteady = [&] {
        // Swaps in the new point and compares it with the last one. The first try can't succeed,
        // as there is nothing before it, and losing the point starts the wait over. A shift from
        // 100 to 101 is steady, one from 100 to 103 is not.
        const auto before = std::exchange(point, FindTapPoint(path));
        return before && point && glm::distance(*before, *point) < 2.0F;
    };
    if (session.RunUntil(isSteady)) {
        return *point;
    }
    // The wait has failed, and what follows only finds the reason: FindObject throws if the object
    // is missing, then come hidden and covered.
    const SceneObject& object = FindObject(path);
    if (!object.IsActiveInHierarchy()) {
        throw Failure(object.Path() + " is hidden");
    }
    // Casts at the object's own position, because no tap point was found or none held still.
    const SceneObject* cover = GetEventSystem().Raycast(ScreenPositionOf(object));
    throw Failure(fmt::format("no tap reaches {}; at its position it would hit {}", object.Path(),
                              cover != nullptr ? cover->Path() : "nothing"));
}

std::vector<Command> InputCommands()
{
    return {
        {"tap OBJECT", [](Session& session, Words arguments) { session.Tap(WaitForTapPoint(session, arguments[0])); }},
        {"tap-at OBJECT|X [Y]", [](Session& session, Words place) { session.Tap(PointAt(place)); }},
        {"press OBJECT|X [Y]", Press},
        {"move OBJECT|X [Y]", [](Session& session, Words place) { session.MoveTo(PointAt(place)); }},
        {"release", [](Session& session, Words) { session.Release(); }},
        {"type TEXT...", Type},
        {"key NAME [SECONDS]", Strike},
        {"answer-gate [wrongly]", AnswerGate},
        {"monkey COUNT", RunMonkey},
    };
}

}  // namespace drive
