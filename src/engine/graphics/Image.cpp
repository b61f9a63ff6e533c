/*
 * Turns pictures into bitmaps of whatever pixel size is asked for. A raster picture is decoded
 * once, when the image is made, and resampled from that bitmap; an SVG stays text and is rendered
 * again for each size. Both ways end in `Bitmap::Resized`, which works out the overlap of old and
 * new pixels per axis with `Cover` and lets `Average` combine the two axes for each new pixel.
 */
#include "engine/graphics/Image.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <atomic>

#include "engine/base/Errors.h"
#include "engine/platform/Surface.h"

namespace engine {
namespace {

/// How much of each old pixel along one axis a new pixel covers.
struct Coverage {
    // The old pixel that `shares[0]` belongs to; the following shares belong to the pixels after
    // it, without gaps.
    int first = 0;
    // Fractions of the new pixel, so they add up to 1 apart from rounding.
    std::vector<float> shares;
};

// Shrinking 3 pixels to 2 gives a step of 1.5. New pixel 0 spans 0 to 1.5 and takes 2/3 of old
// pixel 0 and 1/3 of old pixel 1; new pixel 1 starts at old pixel 1 with 1/3 and takes 2/3 of old
// pixel 2. Enlarging 2 to 4 puts each new pixel inside one old pixel, with a share of 1, so edges
// stay hard.
std::vector<Coverage> Cover(int oldCount, int newCount)
{
    const double step = static_cast<double>(oldCount) / newCount;
    std::vector<Coverage> axis(newCount);
    for (int index = 0; index < newCount; ++index) {
        const double from = index * step;
        const double to = from + step;
        axis[index].first = static_cast<int>(from);
        // The check against `oldCount` matters when rounding puts `to` slightly past the last old
        // pixel.
        for (int old = axis[index].first; old < oldCount && old < to; ++old) {
            const double overlap = std::min<double>(to, old + 1) - std::max<double>(from, old);
            axis[index].shares.push_back(static_cast<float>(overlap / step));
        }
    }
    return axis;
}

/// Weighs each colour by its alpha, so that invisible pixels do not darken their neighbours.
Pixel Average(const Bitmap& bitmap, const Coverage& columns, const Coverage& rows)
{
    float red = 0.0F;
    float green = 0.0F;
    float blue = 0.0F;
    float alpha = 0.0F;
    int y = rows.first;
    for (const float rowShare : rows.shares) {
        // Pixels of a row are adjacent in memory, so the pointer can walk along with the column
        // shares.
        const Pixel* pixel = &bitmap.At(columns.first, y++);
        for (std::size_t column = 0, count = columns.shares.size(); column < count; ++column, ++pixel) {
            if (pixel->a == 0) {
                continue;
            }
            const float weight = rowShare * columns.shares[column] * pixel->a;
            red += weight * pixel->r;
            green += weight * pixel->g;
            blue += weight * pixel->b;
            alpha += weight;
        }
    }
    // With nothing visible in the area, the divisions below would be by zero.
    if (alpha == 0.0F) {
        return {};
    }
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
    // The shares add up to 1, so `alpha` is already the average, while the colours must be divided
    // by it to undo their weighting. Half opaque red and half invisible gives alpha 127.5, stored
    // as 128, and red stays 255.
    return {toByte(red / alpha), toByte(green / alpha), toByte(blue / alpha), toByte(alpha)};
}

class DecodedImage final : public Image {
public:
    // The base is constructed before the member, so the size is read before the bitmap is moved
    // away.
    explicit DecodedImage(Bitmap bitmap) : Image(bitmap.size, 1.0F), bitmap(std::move(bitmap)) {}

    Bitmap Rasterize(Vec2i pixels) const override { return bitmap.Resized(pixels); }
    // `Resized` reads the stored bitmap and writes to a new one, so parallel calls change nothing
    // shared.
    bool RasterizesAside() const override { return true; }

private:
    Bitmap bitmap;
};

class SvgImage final : public Image {
public:
    static constexpr float GreatestScale = 32.0F;

    SvgImage(std::string svg, Vec2 size) : Image(size, GreatestScale), text(std::move(svg))
    {
        // If there is no root, `root` is `npos`, the next search fails as well, and the one check
        // below covers both cases.
        const std::size_t root = text.find("<svg");
        rootEnd = text.find('>', root);
        if (rootEnd == std::string::npos) {
            throw FormatError("the picture has no svg element");
        }
        // In a self-closing root the new attributes must go before the slash: for `<svg/>` the
        // position moves from 5 to 4.
        rootEnd -= text[rootEnd - 1] == '/' ? 1 : 0;
        // A match past the root's end belongs to some inner element. Without a view box, a new
        // width and height would change the canvas but not scale the drawing, so one is made from
        // the nominal size.
        if (text.find("viewBox", root) > rootEnd) {
            viewBox = fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
        }
    }

    Bitmap Rasterize(Vec2i pixels) const override
    {
        // Later attributes override earlier ones. Asking the loader for a size instead would keep the proportions and
        // leave a half-covered last row or column, which shows as a seam between tiles.
        std::string sized = text;
        sized.insert(rootEnd, fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none")", viewBox, pixels.x,
                                          pixels.y));
        // SDL reads straight from `sized` without copying it, so the string must outlive the load.
        // `SDL_TRUE` lets the loader close the source.
        SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
        // `Resized` returns the bitmap as it is if the loader met the size exactly, and corrects
        // it otherwise.
        return ToBitmap(Surface(IMG_LoadTyped_RW(source, SDL_TRUE, "SVG"))).Resized(pixels);
    }
    /// The loader keeps nothing between calls.
    bool RasterizesAside() const override { return true; }

private:
    std::string text;
    std::string viewBox;
    std::size_t rootEnd = 0;
};

// Atomic, so images may be created on several threads at once. The first id is 1.
std::int64_t NextImageId()
{
    static std::atomic<std::int64_t> last = 0;
    return ++last;
}

}  // namespace

// The cast comes before the multiplication so that the product is not computed in `int`.
Bitmap::Bitmap(Vec2i size, Pixel fill) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

Bitmap Bitmap::Resized(Vec2i newSize) const
{
    if (newSize == size) {
        return *this;
    }
    Bitmap result(newSize);
    // The coverage of a column is the same in each row, and the reverse, so each axis is computed
    // once.
    const auto columns = Cover(size.x, newSize.x);
    const auto rows = Cover(size.y, newSize.y);
    for (int y = 0; y < newSize.y; ++y) {
        for (int x = 0; x < newSize.x; ++x) {
            result.At(x, y) = Average(*this, columns[x], rows[y]);
        }
    }
    return result;
}

Image::Image(Vec2 size, float greatestScale) : id(NextImageId()), size(size), greatestScale(greatestScale) {}

std::shared_ptr<const Image> Image::FromSvg(std::string text, Vec2 size)
{
    return std::make_shared<SvgImage>(std::move(text), size);
}

std::shared_ptr<const Image> Image::Decode(std::string_view bytes)
{
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return std::make_shared<DecodedImage>(ToBitmap(Surface(IMG_Load_RW(source, SDL_TRUE))));
}

}  // namespace engine
