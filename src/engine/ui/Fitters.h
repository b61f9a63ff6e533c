// Components that size their own object.
#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Gives the object the size that its text or layout prefers.
class SizeFitter final : public Widget, public ILayoutController {
public:
    static void Describe(TypeBuilder<SizeFitter>& type);

    /// Nothing along an axis that is not fitted.
    std::optional<float> FittedSize(Axis axis) const;
    void Arrange(Axis axis) override;

    bool width = false;
    bool height = false;
};

enum class AspectMode { None, FitInParent, CoverParent };
constexpr std::string_view EnumNames(AspectMode)
{
    return "None FitInParent CoverParent";
}

/// Keeps the object's proportions as its parent changes.
class AspectFitter final : public Widget, public ILayoutController {
public:
    static void Describe(TypeBuilder<AspectFitter>& type);

    void Arrange(Axis axis) override;

    AspectMode mode = AspectMode::CoverParent;
    /// Width over height.
    float ratio = 1.0F;
};

/// Makes a child of a canvas cover the part of the screen that no notch or rounded corner hides.
class SafeAreaFitter final : public Widget {
public:
    static void Describe(TypeBuilder<SafeAreaFitter>& type);

private:
    void OnEnabled() override;
    void OnLateUpdate() override;
};

}  // namespace engine
