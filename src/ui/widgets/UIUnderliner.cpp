/*
 * Lays an image as a line near the lower edge of its parent rectangle, as long as the text's
 * preferred width times a factor, on the side the text is aligned to. The length is measured once
 * per call, so Underline has to run again after the text changes.
 */
#include "ui/widgets/UIUnderliner.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void UIUnderliner::Describe(TypeBuilder<UIUnderliner>& type)
{
    type.Base<Component>()
        .Field("textToUnderline", &UIUnderliner::textToUnderline)
        .Field("underline", &UIUnderliner::underline)
        .Field("underlineHeightPosition", &UIUnderliner::underlineHeightPosition)
        .Field("underlineWidth", &UIUnderliner::underlineWidth)
        .Field("lengthScale", &UIUnderliner::lengthScale)
        .Method("Underline", &UIUnderliner::Underline);
}

void UIUnderliner::Underline()
{
    float anchorX = 0.0F;
    if (textToUnderline->alignment == TextAnchor::LowerCenter) {
        anchorX = 0.5F;
    } else if (textToUnderline->alignment == TextAnchor::LowerRight) {
        anchorX = 1.0F;
    } else if (textToUnderline->alignment != TextAnchor::LowerLeft) {
        Log::Error("Undeline component only support lower anchoring position.");
        return;
    }
    const float length = textToUnderline->PreferredWidth() * lengthScale;
    RectTransform& line = underline->rectTransform();
    line.SetAnchors({anchorX, 0.0F}, {anchorX, 0.0F});
    // At a length of 100 a centred line runs from -50 to 50 about its anchor, and a right-aligned
    // one from -100 to 0. The default height and width put its lower edge at 1 and its upper edge
    // at 2.
    line.SetOffsets({-anchorX * length, underlineHeightPosition - underlineWidth},
                    {(1.0F - anchorX) * length, underlineHeightPosition});
}

}  // namespace VEXO::Castellune
