/*
 * Pushes one colour to the listed images and texts, at once through SetColor, or in the next
 * update when the color field was written directly.
 */
#include "ui/widgets/UIColorSkinner.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO {

void UIColorSkinner::Describe(TypeBuilder<UIColorSkinner>& type)
{
    type.Base<Component>()
        .Field("skinnedImages", &UIColorSkinner::skinnedImages)
        .Field("skinnedTexts", &UIColorSkinner::skinnedTexts)
        .Field("color", &UIColorSkinner::color);
}

void UIColorSkinner::SetColor(Color value)
{
    // Both are set together, so that the next update sees no difference and does not paint again.
    color = colorOld = value;
    for (const auto& image : skinnedImages) {
        image->SetColor(value);
    }
    for (const auto& text : skinnedTexts) {
        text->SetColor(value);
    }
}

void UIColorSkinner::OnUpdate()
{
    if (color != colorOld) {
        SetColor(color);
    }
}

}  // namespace VEXO
