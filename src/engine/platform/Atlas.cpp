#include "engine/platform/Atlas.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <atomic>
#include <thread>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// One page holds what a chunk shows at 1280×720, and a larger screen takes more. On a software renderer every page
/// lives in the program's own memory, four bytes a pixel, so pages are kept small.
constexpr int GreatestPageSide = 2048;
constexpr std::size_t MostPages = 8;
/// A picture with a side longer than this share of a page gets a texture of its own.
constexpr int PageShare = 2;
constexpr int GreatestOwnSide = 4096;
/// Pictures with textures of their own are kept while they take no more than about one full-screen background, so
/// that the loading screen is ready for the next chunk. Beyond that, those shown longest ago go first.
constexpr std::size_t MostOwnPixels = 2'000'000;
constexpr std::int64_t HurriedPixelsPerFrame = 400'000;
constexpr int Frame = 2;
constexpr int ShelfStep = 16;
/// Levels are a quarter of an octave apart: a picture is rasterised at most a fifth larger than it is shown, and a
/// scale that grows or shrinks steadily is rasterised again only every few frames.
constexpr float LevelsPerOctave = 4.0F;
constexpr int LowestLevel = -20;
/// A picture that has not been shown for this many frames no longer earns the atlas another page.
constexpr std::int64_t StaleFrames = 150;
/// The pages start afresh once this share of what they hold belongs to images that are gone, as after a change of
/// chunk. Only what is still shown is then rasterised again, which is little beside what the new chunk needs anyway.
constexpr std::size_t GoneShare = 3;
/// A new scene's pictures are rasterised side by side on at most this many threads.
constexpr unsigned MostThreads = 4;
/// Small pictures are rasterised a little larger than shown, which keeps them crisp between two pixels.
constexpr float SmallSide = 200.0F;
constexpr float Oversampling = 1.25F;

class WhiteImage final : public Image {
public:
    WhiteImage() : Image(Vec2(1.0F), 1.0F) {}
    Bitmap Rasterize(Vec2i pixels) const override { return Bitmap(pixels, {255, 255, 255, 255}); }
};

float LevelOf(float scale)
{
    return LevelsPerOctave * std::log2(scale);
}

/// Gives each clear pixel the colour of a neighbour that is not clear.
void Bleed(Bitmap& bitmap)
{
    const std::ptrdiff_t row = bitmap.size.x;
    const std::ptrdiff_t neighbours[] = {-1, 1, -row, row, -row - 1, -row + 1, row - 1, row + 1};
    for (int y = 1; y + 1 < bitmap.size.y; ++y) {
        Pixel* pixel = &bitmap.At(1, y);
        for (int x = 1; x + 1 < bitmap.size.x; ++x, ++pixel) {
            if (pixel->a != 0) {
                continue;
            }
            for (const std::ptrdiff_t offset : neighbours) {
                if (const Pixel& other = pixel[offset]; other.a != 0) {
                    *pixel = {other.r, other.g, other.b, 0};
                    break;
                }
            }
        }
    }
}

}  // namespace

void TextureDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

Bitmap PrepareForSmoothing(const Bitmap& bitmap, int frame)
{
    Bitmap framed(bitmap.size + 2 * frame);
    for (int y = 0; y < framed.size.y; ++y) {
        const Pixel* source = &bitmap.At(0, std::clamp(y - frame, 0, bitmap.size.y - 1));
        Pixel* target = std::fill_n(&framed.At(0, y), frame, source[0]);
        target = std::copy_n(source, bitmap.size.x, target);
        std::fill_n(target, frame, source[bitmap.size.x - 1]);
    }
    Bleed(framed);
    return framed;
}

Atlas::Atlas(SDL_Renderer& renderer)
    : renderer(renderer),
      pageSide(GreatestPageSide),
      greatestSide(GreatestOwnSide),
      white(std::make_shared<WhiteImage>())
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (info.max_texture_width > 0) {
        greatestSide = std::min({greatestSide, info.max_texture_width, info.max_texture_height});
        pageSide = std::min(pageSide, greatestSide);
    }
}

void Atlas::BeginFrame(bool hurried)
{
    ForgetTheGone();
    FreeOwnTextures();
    ++frame;
    pixelBudget = hurried ? HurriedPixelsPerFrame : std::numeric_limits<std::int64_t>::max();
}

void Atlas::Prepare(std::span<const DrawList::Run> runs)
{
    prepared.clear();
    std::vector<std::pair<Key, const Image*>> wanted;
    for (const DrawList::Run& run : runs) {
        if (run.image == nullptr || !run.image->RasterizesAside() || HoldsAnySize(run.image->id)) {
            continue;
        }
        const Key key(run.image->id, LevelFor(*run.image, run.scale));
        if (!prepared.contains(key)) {
            prepared[key];
            wanted.emplace_back(key, run.image);
        }
    }
    if (wanted.size() < 2) {
        prepared.clear();
        return;
    }
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < wanted.size(); index = next++) {
            const auto& [key, image] = wanted[index];
            Prepared& result = prepared.at(key);
            try {
                result.framed = Framed(*image, SizeAt(key, *image));
            } catch (...) {
                result.error = std::current_exception();
            }
        }
    };
    {
        const unsigned helpers = std::min({std::max(std::thread::hardware_concurrency(), 1U), MostThreads,
                                           static_cast<unsigned>(wanted.size())}) -
                                 1;
        std::vector<std::jthread> threads;
        for (unsigned helper = 0; helper < helpers; ++helper) {
            threads.emplace_back(work);
        }
        work();
    }
    // The threads' malloc arenas would otherwise keep the memory of what they rasterised, several MiB after a load.
    malloc_trim(0);
}

std::optional<Atlas::Slot> Atlas::Find(const Image* image, float scale)
{
    const Image& shown = image != nullptr ? *image : *white;
    const Key key(shown.id, LevelFor(shown, scale));
    Entry* entry = FindNear(key);
    if (entry == nullptr) {
        entry = Add(key, shown);
    }
    if (entry == nullptr) {
        return std::nullopt;
    }
    entry->lastFrame = frame;
    return entry->slot;
}

void Atlas::Clear()
{
    std::erase_if(entries, [](const auto& item) { return !item.second.own; });
    shelves.clear();
}

int Atlas::LevelFor(const Image& image, float scale) const
{
    const float side = std::max(image.size.x, image.size.y);
    const float wanted = scale * side < SmallSide ? scale * Oversampling : scale;
    const float greatest = std::min(image.greatestScale, static_cast<float>(greatestSide - 2 * Frame) / side);
    // A scale that is a level but for rounding must not go up to the next.
    constexpr float Slack = 0.02F;
    return std::min(std::max(CeilToInt(LevelOf(wanted) - Slack), LowestLevel), FloorToInt(LevelOf(greatest)));
}

Atlas::Entry* Atlas::FindNear(Key key)
{
    const auto larger = entries.lower_bound(key);
    const bool hasLarger = larger != entries.end() && larger->first.first == key.first;
    if (hasLarger && (larger->first == key || pixelBudget <= 0)) {
        return &larger->second;
    }
    if (pixelBudget <= 0 && larger != entries.begin() && std::prev(larger)->first.first == key.first) {
        return &std::prev(larger)->second;
    }
    return nullptr;
}

bool Atlas::HoldsAnySize(std::int64_t id) const
{
    const auto first = entries.lower_bound(Key(id, std::numeric_limits<int>::min()));
    return first != entries.end() && first->first.first == id;
}

Vec2i Atlas::SizeAt(Key key, const Image& image)
{
    const float scale = std::exp2(static_cast<float>(key.second) / LevelsPerOctave);
    return glm::max(Vec2i(glm::round(image.size * scale)), 1);
}

Bitmap Atlas::Framed(const Image& image, Vec2i size)
{
    return PrepareForSmoothing(image.Rasterize(size), Frame);
}

Atlas::Entry* Atlas::Add(Key key, const Image& image)
{
    const Vec2i size = SizeAt(key, image);
    const Vec2i framedSize = size + 2 * Frame;
    const int pixelCount = framedSize.x * framedSize.y;

    Entry entry;
    if (auto held = image.weak_from_this(); !held.expired()) {
        entry.image = std::move(held);
    }
    entry.pixels = pixelCount;
    Vec2i corner;
    Vec2 textureSize = framedSize;
    if (std::max(size.x, size.y) > pageSide / PageShare) {
        entry.own = MakeTexture(framedSize);
        entry.slot.texture = entry.own.get();
    } else if (const auto place = Reserve(framedSize)) {
        corner = place->next;
        textureSize = Vec2(static_cast<float>(pageSide));
        entry.slot.texture = pages[place->page].get();
    } else {
        return nullptr;
    }
    entry.slot.area = Rect::FromMinMax(Vec2(corner + Frame) / textureSize, Vec2(corner + Frame + size) / textureSize);

    // A faulty picture is reported once and stays clear.
    Bitmap framed;
    const bool rasterized = Log::Guard([&] {
        if (const auto ready = prepared.find(key); ready != prepared.end()) {
            Prepared result = std::move(ready->second);
            prepared.erase(ready);
            if (result.error) {
                std::rethrow_exception(result.error);
            }
            framed = std::move(result.framed);
        } else {
            framed = Framed(image, size);
        }
    });
    if (!rasterized) {
        framed = Bitmap(framedSize);
    }
    const SDL_Rect target{corner.x, corner.y, framedSize.x, framedSize.y};
    SDL_UpdateTexture(entry.slot.texture, &target, framed.pixels.data(), framedSize.x * int{sizeof(Pixel)});
    pixelBudget -= pixelCount;
    return &(entries[key] = std::move(entry));
}

std::optional<Atlas::Shelf> Atlas::Reserve(Vec2i size)
{
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= height + height / 2 &&
               candidate.next.x + size.x <= pageSide;
    });
    if (shelf == shelves.end()) {
        Shelf added{0, {}, height};
        if (!shelves.empty()) {
            added = {shelves.back().page, {0, shelves.back().next.y + shelves.back().height}, height};
        }
        if (added.next.y + height > pageSide) {
            added = {added.page + 1, {}, height};
        }
        // Pictures of scenes that are gone would otherwise fill one page after another.
        if (added.page == MostPages || (added.page == pages.size() && HasStaleEntries())) {
            return std::nullopt;
        }
        if (added.page == pages.size()) {
            pages.push_back(MakeTexture(Vec2i(pageSide)));
        }
        shelf = shelves.insert(shelf, added);
    }
    const Shelf place = *shelf;
    shelf->next.x += size.x;
    return place;
}

void Atlas::ForgetTheGone()
{
    const auto isGone = [](const Entry& entry) { return entry.image && entry.image->expired(); };
    std::erase_if(entries, [&](const auto& item) { return item.second.own && isGone(item.second); });
    std::size_t held = 0;
    std::size_t gone = 0;
    for (const auto& [key, entry] : entries) {
        held += entry.pixels;
        gone += isGone(entry) ? entry.pixels : 0;
    }
    if (gone > 0 && gone * GoneShare >= held) {
        Clear();
    }
}

void Atlas::FreeOwnTextures()
{
    std::size_t ownPixels = 0;
    std::vector<std::map<Key, Entry>::iterator> unseen;
    for (auto item = entries.begin(); item != entries.end(); ++item) {
        if (item->second.own) {
            ownPixels += item->second.pixels;
            if (item->second.lastFrame != frame) {
                unseen.push_back(item);
            }
        }
    }
    std::ranges::sort(unseen, {}, [](const auto& item) { return item->second.lastFrame; });
    for (const auto& item : unseen) {
        if (ownPixels <= MostOwnPixels) {
            break;
        }
        ownPixels -= item->second.pixels;
        entries.erase(item);
    }
}

bool Atlas::HasStaleEntries() const
{
    return std::ranges::any_of(
        entries, [this](const auto& item) { return !item.second.own && item.second.lastFrame + StaleFrames < frame; });
}

Texture Atlas::MakeTexture(Vec2i size) const
{
    Texture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture) {
        throw Error(fmt::format("No room for a texture: {}", SDL_GetError()));
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine
