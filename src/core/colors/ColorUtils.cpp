/*
 * Keeps a list of named colours and finds them by name, by exact value or by likeness. The three
 * searches without a candidate list go through `GetColor_LL`, which takes a copy of the registered
 * colours, and `GetColor_LLL`, which answers for an empty list. Each search then supplies a score,
 * and `Closest` picks the lowest. The list keeps the order of registration, which decides ties.
 */
#include "core/colors/ColorUtils.h"

#include <algorithm>

#include "core/colors/ColorHSB.h"
#include "core/utilities/AppUtils.h"
#include "engine/runtime/Runtime.h"

namespace VEXO::ColorUtils {
namespace {

constexpr float FullChannel = 255.0F;

using NamedColor = NamedColors::value_type;

struct Registry {
    NamedColors colors;
};

// Has to yield the same list on each call: the lookups compare an iterator from one call with the
// `end()` of another.
NamedColors& Registered()
{
    return GetService<Registry>().colors;
}

// Drops the names but keeps the order, so that ties still fall to the earlier entry.
std::vector<Color> RegisteredColors()
{
    return ListExtension::ConvertList(Registered(), &NamedColor::second);
}

float RgbDistance(Color a, Color b)
{
    return glm::distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b));
}

Color Closest(const std::vector<Color>& candidates, const std::function<float(Color)>& score)
{
    // `std::ranges::min` has no defined result for an empty range. Of equal scores it returns the
    // first.
    if (candidates.empty()) {
        throw InvalidOperationError("There is no colour to choose from.");
    }
    return std::ranges::min(candidates, {}, score);
}

}  // namespace

MyColor MyColor::CreateCol(Color color)
{
    const Color scaled = color * FullChannel;
    return {scaled.r, scaled.g, scaled.b, scaled.a};
}

Color MyColor::ToColor() const
{
    return {r / FullChannel, g / FullChannel, b / FullChannel, a / FullChannel};
}

// Within the new list, too, the first of two equal names wins, because the entries pass through
// `RegisterColor`.
void SetDColor(const NamedColors& colors)
{
    Registered().clear();
    AddDColor(colors);
}

void AddDColor(const NamedColors& colors)
{
    for (const auto& [name, color] : colors) {
        RegisterColor(name, color);
    }
}

void RegisterColor(const std::string& name, Color color)
{
    NamedColors& colors = Registered();
    // A linear search by name only, so one colour may be registered under several names;
    // `GetColName` then returns the earliest.
    if (std::ranges::find(colors, name, &NamedColor::first) == colors.end()) {
        colors.emplace_back(name, color);
    }
}

Color GetColor(std::string_view name)
{
    const auto found = std::ranges::find(Registered(), name, &NamedColor::first);
    return found != Registered().end() ? found->second : Color::White();
}

Color GetRandomColor()
{
    return Registered().empty() ? Color::White() : AppUtils::GetElt(Registered()).second;
}

std::string GetColName(Color color)
{
    const auto found = std::ranges::find(Registered(), color, &NamedColor::second);
    return found != Registered().end() ? found->first : std::string();
}

std::string GetClosestColName(Color color, const std::function<Color(Color)>& mapping)
{
    // The name is found by exact match, so `mapping` should return a registered colour, as
    // `closestRGBColor` does when the registry has entries. For other colours the result is an
    // empty string.
    return GetColName(mapping(color));
}

Color closestHueColor(Color target)
{
    return GetColor_LL(closestColor1, target);
}

Color closestRGBColor(Color target)
{
    return GetColor_LL(closestColor2, target);
}

Color closestHSBColor(Color target)
{
    return GetColor_LL(closestColor3, target);
}

Color GetColor_LL(const ColorSearch& search, Color target)
{
    return GetColor_LLL(RegisteredColors(), search, target);
}

Color GetColor_LLL(const std::vector<Color>& candidates, const ColorSearch& search, Color target)
{
    // Answers before the search runs, so the exception in `Closest` is met only by calling a
    // search directly with an empty list.
    return candidates.empty() ? Color::White() : search(candidates, target);
}

Color closestColor1(const std::vector<Color>& candidates, Color target)
{
    // Black and grey count as hue 0 here, so they tie with pure red.
    return Closest(candidates, [target](Color color) { return getHueDistance(color, target); });
}

Color closestColor2(const std::vector<Color>& candidates, Color target)
{
    return Closest(candidates, [target](Color color) { return RgbDistance(color, target); });
}

Color closestColor3(const std::vector<Color>& candidates, Color target)
{
    return Closest(candidates, [target](Color color) {
        // The sum hides how it is made up: saturation 0.2 with brightness 0.8 equals 0.8 with 0.2,
        // and then the hue alone decides.
        return std::abs(ColorNum(color) - ColorNum(target)) + getHueDistance(color, target);
    });
}

float ColorNum(Color color)
{
    const ColorHSB hsb(color);
    return hsb.s + hsb.b;
}

float getBrightness(Color color)
{
    return ColorHSB(color).b;
}

float getHueDistance(float hue1, float hue2)
{
    const float distance = std::abs(hue1 - hue2);
    // Hues of 350 and 10 differ by 340, or by 20 across the zero. Both must lie within one turn,
    // from 0 to 360.
    return std::min(distance, ColorHSB::DegreesPerTurn - distance);
}

float getHueDistance(Color color1, Color color2)
{
    constexpr float Turn = ColorHSB::DegreesPerTurn;
    // Goes to degrees for the overload above and back again, so the result runs from 0 to 0.5.
    return getHueDistance(ColorHSB(color1).h * Turn, ColorHSB(color2).h * Turn) / Turn;
}

int ColorDiff(Color color1, Color color2)
{
    return TruncateToInt(RgbDistance(color1, color2));
}

}  // namespace VEXO::ColorUtils
