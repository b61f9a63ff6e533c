/*
 * Copies pixels from SDL surfaces into bitmaps, wraps bitmaps as surfaces without copying, and
 * writes bitmaps as PNG files through such a wrapper.
 */
#include "engine/platform/Surface.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>

#include "engine/base/Errors.h"

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

Bitmap ToBitmap(const Surface& surface)
{
    // A null surface skips the conversion, so the error text that SDL already holds is still there
    // for the exception.
    const Surface converted(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!converted) {
        throw FormatError(fmt::format("the picture cannot be read: {}", SDL_GetError()));
    }
    Bitmap bitmap({converted->w, converted->h});
    const auto* row = static_cast<const std::byte*>(converted->pixels);
    // Rows are copied singly because SDL may pad them, making `pitch` larger than the width in
    // bytes. A picture without width has no pixel at (0, y) to refer to.
    for (int y = 0; y < converted->h && converted->w > 0; ++y, row += converted->pitch) {
        std::memcpy(&bitmap.At(0, y), row, converted->w * sizeof(Pixel));
    }
    return bitmap;
}

Surface ToSurface(const Bitmap& bitmap)
{
    constexpr int PixelBytes = sizeof(Pixel);
    constexpr int PixelBits = 32;
    // SDL asks for a pointer to mutable pixels even where, as in `WritePng`, the surface is only
    // read.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x,
                                                      bitmap.size.y, PixelBits, bitmap.size.x * PixelBytes,
                                                      SDL_PIXELFORMAT_RGBA32));
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    // A bare file name has an empty parent path; made absolute, it has the working directory.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (IMG_SavePNG(ToSurface(bitmap).get(), file.c_str()) != 0) {
        throw Error(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace engine
