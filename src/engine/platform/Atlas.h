// Keeps the images that are being drawn in a few large textures, each at about the size at which it is shown.
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"
#include "engine/math/Shapes.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// The bitmap inside a frame that repeats its edge, with the clear pixels beside a shape taking that shape's colour.
/// Smoothing then brings in neither a neighbour in the atlas nor a dark fringe.
Bitmap PrepareForSmoothing(const Bitmap& bitmap, int frame);

class Atlas {
public:
    struct Slot {
        SDL_Texture* texture = nullptr;
        /// As fractions of the texture, from its upper left.
        Rect area;
    };

    explicit Atlas(SDL_Renderer& renderer);

    /// Forgets the pictures of images that are gone, and frees the large pictures shown longest ago when they take
    /// too much room. A frame that is `hurried` soon stops rasterising what it already has at some other size.
    void BeginFrame(bool hurried);
    /// The image for showing at `scale` screen pixels to each of its own; null is plain white. Gives nothing when the
    /// atlas is full, or holds pictures that are no longer shown: finish drawing from it, then `Clear` it.
    std::optional<Slot> Find(const Image* image, float scale);
    /// Rasterises, side by side on several threads, the images of `runs` that the atlas holds at no size yet, for the
    /// `Find`s of this frame. A new scene's pictures are then ready in a fraction of the time that one after another
    /// would take.
    void Prepare(std::span<const DrawList::Run> runs);
    void Clear();

private:
    /// An image's id, and its level: the number of quarter octaves by which it was scaled.
    using Key = std::pair<std::int64_t, int>;

    struct Entry {
        Slot slot;
        /// Set for a picture too large to share a page.
        Texture own;
        /// Empty for an image that no `std::shared_ptr` holds, which is never taken for gone.
        std::optional<std::weak_ptr<const Image>> image;
        std::size_t pixels = 0;
        std::int64_t lastFrame = 0;
    };

    struct Shelf {
        std::size_t page;
        Vec2i next;
        int height;
    };

    /// What `Prepare` has made: the framed bitmap, or what its image threw.
    struct Prepared {
        Bitmap framed;
        std::exception_ptr error;
    };

    int LevelFor(const Image& image, float scale) const;
    bool HoldsAnySize(std::int64_t id) const;
    static Vec2i SizeAt(Key key, const Image& image);
    static Bitmap Framed(const Image& image, Vec2i size);
    Entry* FindNear(Key key);
    Entry* Add(Key key, const Image& image);
    /// Gives nothing when the pages are full, or when another page would be needed while some of what they hold has
    /// not been shown for a while.
    std::optional<Shelf> Reserve(Vec2i size);
    bool HasStaleEntries() const;
    /// Frees the textures of images that are gone, and starts the pages afresh when they hold many.
    void ForgetTheGone();
    /// Keeps the large pictures that were shown last, and what the last frame showed.
    void FreeOwnTextures();
    Texture MakeTexture(Vec2i size) const;

    SDL_Renderer& renderer;
    int pageSide;
    /// Of a picture with a texture of its own.
    int greatestSide;
    std::shared_ptr<const Image> white;
    std::vector<Texture> pages;
    std::vector<Shelf> shelves;
    std::map<Key, Entry> entries;
    std::map<Key, Prepared> prepared;
    std::int64_t frame = 0;
    std::int64_t pixelBudget = 0;
};

}  // namespace engine
