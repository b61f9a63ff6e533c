#include "core/utilities/AppUtils.h"

#include <cstdint>

#include "engine/input/Input.h"

namespace VEXO::AppUtils {

std::vector<std::string> SplitText(std::string_view input, std::string_view separators)
{
    return SplitText(input, SplitOptions::RemoveEmptyEntries, separators);
}

std::vector<std::string> SplitText(std::string_view input, SplitOptions options, std::string_view separators)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find_first_of(separators, start), input.size());
        if (end > start || options == SplitOptions::None) {
            parts.emplace_back(input.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

void ClearGOList(std::vector<Handle<SceneObject>>& objects, const ObjectAction& action)
{
    for (const Handle<SceneObject>& object : std::exchange(objects, {})) {
        if (object && action) {
            action(*object);
        }
        Destroy(object);
    }
}

std::vector<int> CreateIntList(int min, int max, int step)
{
    if (step <= 0) {
        throw ArgumentError("The step must be positive.");
    }
    std::vector<int> values;
    for (std::int64_t value = min; value <= max; value += step) {
        values.push_back(static_cast<int>(value));
    }
    return values;
}

int NbrV(float& value, float unit)
{
    return NbrV_LL(value, unit, FloorToInt);
}

int NbrV_LL(float& value, float unit, const std::function<int(float)>& round)
{
    const int count = value > 0.0F ? round(value / unit) : 0;
    if (count > 0) {
        value -= static_cast<float>(count) * unit;
    }
    return count;
}

void SetYRot(SceneObject& object, float degrees)
{
    object.transform().SetLocalAngles({0.0F, degrees, 0.0F});
}

void SetZRot(SceneObject& object, float degrees, bool local)
{
    const Quat rotation = FromEuler({0.0F, 0.0F, degrees});
    if (local) {
        object.transform().SetLocalRotation(rotation);
    } else {
        object.transform().SetRotation(rotation);
    }
}

bool CrthTouchDown(Key key)
{
    const Input& input = GetInput();
    return input.WentDown(key) && (input.IsHeld(Key::LeftControl) || input.IsHeld(Key::RightControl));
}

}  // namespace VEXO::AppUtils
