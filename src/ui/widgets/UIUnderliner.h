#pragma once

#include "core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace VEXO::Castellune {

/// Places a line under a text that is aligned to the lower edge of its rectangle.
class UIUnderliner final : public Component {
public:
    static void Describe(TypeBuilder<UIUnderliner>& type);

    void Underline();

private:
    void OnStart() override { Underline(); }

    Handle<Text> textToUnderline;
    Handle<UIImage> underline;
    float underlineHeightPosition = 2.0F;
    /// The line's thickness.
    float underlineWidth = 1.0F;
    float lengthScale = 1.0F;
};

}  // namespace VEXO::Castellune
