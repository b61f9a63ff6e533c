#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/content/DataAsset.h"
#include "engine/math/Shapes.h"

namespace engine {

class Image;

/// The margins that a nine-slice does not stretch, in a sprite's pixels.
struct SpriteBorder {
    float left = 0.0F;
    float top = 0.0F;
    float right = 0.0F;
    float bottom = 0.0F;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture with a pivot and a size in the world; it also serves as a material's texture. Every ".svg" and ".png" file
/// is one. Content cuts a part out of another with `{ type: Sprite, texture: art/Sheet, rect: [0, 0, 64, 64] }`.
class Sprite final : public DataAsset {
public:
    static constexpr float DefaultPixelsPerUnit = 128.0F;

    static void Describe(TypeBuilder<Sprite>& type);

    /// These throw `FormatError`.
    static std::unique_ptr<DataAsset> LoadFile(const std::filesystem::path& file);
    /// A run-time sprite from the bytes of an image file.
    static Asset<Sprite> Decode(std::string_view bytes);
    /// A run-time sprite showing `pixelRect`, measured from the lower left, of another.
    static Asset<Sprite> Cut(Asset<Sprite> texture, Rect pixelRect, Vec2 pivot = Vec2(0.5F),
                             float pixelsPerUnit = DefaultPixelsPerUnit);

    Vec2 PixelSize() const { return rect.Size(); }
    /// In world units.
    Vec2 Size() const { return PixelSize() / pixelsPerUnit; }
    /// What the sprite covers around its pivot, in world units.
    Rect LocalRect() const { return Rect::FromMinMax(-pivot * Size(), (1.0F - pivot) * Size()); }
    bool HasBorder() const { return border != SpriteBorder{}; }

    const Image* GetImage() const { return image.get(); }
    /// The part of the image that is shown, as fractions from its lower left.
    Rect Region() const;

    /// As fractions of the size, from the lower left.
    Vec2 pivot{0.5F};
    SpriteBorder border;
    float pixelsPerUnit = DefaultPixelsPerUnit;

private:
    void OnLoaded() override;
    void ReadSvg(std::string text);
    void Show(std::shared_ptr<const Image> whole);

    Asset<Sprite> texture;
    Rect rect;
    std::shared_ptr<const Image> image;
};

}  // namespace engine
