#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// `Radial` runs clockwise from the top, `Horizontal` from the left and `Vertical` from the bottom.
enum class ImageFill { None, Radial, Horizontal, Vertical };
constexpr std::string_view EnumNames(ImageFill)
{
    return "None Radial Horizontal Vertical";
}

/// Shows a sprite, nine-sliced when it has a border; without one, a plain rectangle. Content calls it "Image".
class UIImage final : public Graphic {
public:
    static void Describe(TypeBuilder<UIImage>& type);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    void Draw(DrawList& list, const Mat4& toWorld, Color tint) const override;

    /// Shows the whole sprite undistorted, centred in the rectangle.
    bool preserveAspect = false;
    ImageFill fill = ImageFill::None;
    /// Scales the nine-slice border.
    float borderScale = 1.0F;

private:
    void DrawRadial(DrawList& list, Rect rect, const Mat4& toWorld, Color tint) const;

    Asset<Sprite> sprite;
    float fillAmount = 1.0F;
};

}  // namespace engine
