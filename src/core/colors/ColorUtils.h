// A registry of named colours, and searches for the closest. Where there is nothing to find the answer is white, and
// ties go to the colour that was registered first.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Engine.h"

namespace VEXO::ColorUtils {

/// Channels from 0 to 255.
struct MyColor {
    static MyColor CreateCol(Color color);
    Color ToColor() const;

    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 0.0F;
};

using NamedColors = std::vector<std::pair<std::string, Color>>;
using ColorSearch = std::function<Color(const std::vector<Color>& candidates, Color target)>;

/// Replaces the registry, adds to it, and adds one colour. A name keeps its first colour.
void SetDColor(const NamedColors& colors);
void AddDColor(const NamedColors& colors);
void RegisterColor(const std::string& name, Color color);

Color GetColor(std::string_view name);
Color GetRandomColor();
/// Empty unless exactly that colour is registered.
std::string GetColName(Color color);
std::string GetClosestColName(Color color, const std::function<Color(Color)>& mapping);

Color closestHueColor(Color target);
Color closestRGBColor(Color target);
Color closestHSBColor(Color target);
/// Runs a search over the registry, or over a list.
Color GetColor_LL(const ColorSearch& search, Color target);
Color GetColor_LLL(const std::vector<Color>& candidates, const ColorSearch& search, Color target);

/// By hue, by distance in RGB, and by hue together with `ColorNum`. No candidates throw `InvalidOperationError`.
Color closestColor1(const std::vector<Color>& candidates, Color target);
Color closestColor2(const std::vector<Color>& candidates, Color target);
Color closestColor3(const std::vector<Color>& candidates, Color target);

/// Saturation plus brightness.
float ColorNum(Color color);
float getBrightness(Color color);
/// The shorter way round, in degrees.
float getHueDistance(float hue1, float hue2);
/// The same as a fraction of a turn, which weighs about as much as saturation and brightness do.
float getHueDistance(Color color1, Color color2);
/// The distance in RGB, cut to a whole number.
int ColorDiff(Color color1, Color color2);

}  // namespace VEXO::ColorUtils
