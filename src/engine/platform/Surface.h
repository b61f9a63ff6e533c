// Between SDL's surfaces and the engine's bitmaps. Only for the sources that wrap SDL.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/Image.h"

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// For a null surface, throws `FormatError` with SDL's reason.
Bitmap ToBitmap(const Surface& surface);
/// The surface borrows the bitmap's pixels.
Surface ToSurface(const Bitmap& bitmap);

/// Makes the file's folder when it is missing. Throws `Error`.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
