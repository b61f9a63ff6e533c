// A small child at the screen: quick taps, long presses and drags, mostly on things that take them.
#include "drive/Commands.h"
#include "engine/input/EventSystem.h"

namespace drive {
namespace {

// Shares are chances between 0 and 1, and the longest times are in seconds.
constexpr float AimedShare = 0.85F;
constexpr float DragShare = 0.15F;
constexpr float HoldShare = 0.05F;
constexpr float RestShare = 0.1F;
constexpr float LongestHold = 2.0F;
constexpr float LongestRest = 3.0F;
constexpr float LongestPause = 0.4F;

Vec2 PointIn(Rect area, Random& random)
{
    // Braces evaluate from left to right, so x takes the first draw and y the second, which keeps
    // a seeded run repeatable.
    return area.Min() + area.Size() * Vec2{random.Value(), random.Value()};
}

Vec2 ChoosePoint(Random& random)
{
    const Rect screen = Screen::SafeArea();
    const auto targets = GetEventSystem().TapTargets();
    // With no targets the test stops before drawing, so that case uses up one random number fewer.
    if (targets.empty() || random.Value() >= AimedShare) {
        return PointIn(screen, random);
    }
    const TapTarget& target = targets[random.Range(0, static_cast<int>(targets.size()))];
    // A board is one target, so the spot within it must vary.
    const Rect shown =
        Rect::FromMinMax(glm::max(target.area.Min(), screen.Min()), glm::min(target.area.Max(), screen.Max()));
    // The target is clipped to the safe area first: one from -50 to 200 on a screen starting at 0
    // is drawn from 0 to 200.
    const Vec2 point = PointIn(shown, random);
    const SceneObject* hit = GetEventSystem().Raycast(point);
    // Something else may cover the drawn spot, and then the target's own tap point serves.
    return hit != nullptr && hit->IsWithin(*target.object) ? point : target.point;
}

}  // namespace

void RunMonkey(Session& session, Words arguments)
{
    Random& random = session.random;
    for (int left = RoundToInt(ToNumber(arguments[0])); left > 0; --left) {
        session.Press(ChoosePoint(random));
        // Hold and drag are drawn separately, so one press can do both, holding first.
        if (random.Value() < HoldShare) {
            session.RunSeconds(random.Range(0.0F, LongestHold));
        }
        if (random.Value() < DragShare) {
            session.MoveTo(ChoosePoint(random));
        }
        session.Release();
        session.RunSeconds(random.Range(0.0F, random.Value() < RestShare ? LongestRest : LongestPause));
    }
}

}  // namespace drive
