/*
 * Reads one colour of a sprite by rasterizing its whole image and finding the point within the
 * sprite's region of it.
 */
#include "core/utilities/Texture2DExtension.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"

namespace VEXO::Texture2DExtension {
namespace {

int Wrap(int value, int length)
{
    // C++ keeps the sign of a remainder, so -1 in a length of 4 goes to -1, then 3, and stays 3.
    return (value % length + length) % length;
}

}  // namespace

Color GetPixel(const Sprite& texture, Vec2 position)
{
    const Image* image = texture.GetImage();
    if (image == nullptr) {
        return Color::Clear();
    }
    // At least 1 each way, since Wrap divides by the size.
    const auto pixels = [](Vec2 size) { return glm::max(Vec2i(RoundToInt(size.x), RoundToInt(size.y)), 1); };
    const Bitmap bitmap = image->Rasterize(pixels(image->size));
    const Vec2 corner = texture.Region().Min() * image->size;
    const Vec2i size = pixels(texture.PixelSize());
    const int x = Wrap(RoundToInt(corner.x) + Wrap(RoundToInt(position.x), size.x), bitmap.size.x);
    const int y = Wrap(RoundToInt(corner.y) + Wrap(RoundToInt(position.y), size.y), bitmap.size.y);

    // Here y counts up from the bottom, while the bitmap's rows count down from the top.
    const Pixel pixel = bitmap.At(x, bitmap.size.y - 1 - y);
    constexpr float Full = 255.0F;
    return {pixel.r / Full, pixel.g / Full, pixel.b / Full, pixel.a / Full};
}

}  // namespace VEXO::Texture2DExtension
