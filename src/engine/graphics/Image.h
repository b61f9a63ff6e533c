// The pixels behind sprites and glyphs. They are produced only when something is drawn, at the size it is drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    /// The colour is not premultiplied by this.
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows run from the top.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    /// Each new pixel is the average of the area that it covers.
    Bitmap Resized(Vec2i newSize) const;

    Vec2i size;
    std::vector<Pixel> pixels;
};

/// Held by `std::shared_ptr`, which lets a cache see when the image is gone.
class Image : public std::enable_shared_from_this<Image> {
public:
    /// These two throw `FormatError`. `Decode` reads PNG, JPEG and the other common formats.
    static std::shared_ptr<const Image> FromSvg(std::string text, Vec2 size);
    static std::shared_ptr<const Image> Decode(std::string_view bytes);

    /// `greatestScale` is the enlargement beyond which no more detail appears.
    Image(Vec2 size, float greatestScale);
    virtual ~Image() = default;

    virtual Bitmap Rasterize(Vec2i pixels) const = 0;
    /// Whether `Rasterize` may run on another thread, beside that of other images that allow it.
    virtual bool RasterizesAside() const { return false; }

    /// Never used twice, so a cache may outlive the image.
    const std::int64_t id;
    const Vec2 size;
    const float greatestScale;
};

}  // namespace engine
