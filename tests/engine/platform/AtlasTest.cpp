/*
 * Shows pictures through an Atlas on a software renderer and checks when it takes a page, asks to
 * be cleared, rasterises again or shares work between threads. The pictures count their Rasterize
 * calls or note the calling threads, so a test sees from outside whether a texture was reused.
 * Each frame opens with BeginFrame, and the Find calls after it tell the atlas what is on screen.
 * Frames without a Find let the pictures grow old.
 */
#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/base/Errors.h"
#include "engine/platform/Atlas.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A thousand pixels on a side: four fill a page.
class Square final : public Image {
public:
    Square() : Image(Vec2(1000.0F), 1.0F) {}
    Bitmap Rasterize(Vec2i pixels) const override
    {
        ++rasterized;
        return Bitmap(pixels, {200, 100, 50, 255});
    }

    // Mutable because Rasterize is const and the fixture holds its squares as pointers to const. A
    // test may set it back to 0 to count from there.
    mutable int rasterized = 0;
};

constexpr int PageFull = 4;

/// As large as a background that covers the screen, too large to share a page.
class Background final : public Image {
public:
    Background() : Image(Vec2(1680.0F, 960.0F), 1.0F) {}
    Bitmap Rasterize(Vec2i pixels) const override
    {
        ++rasterized;
        return Bitmap(pixels, {20, 40, 80, 255});
    }

    mutable int rasterized = 0;
};

class AtlasTest : public EngineTest {
protected:
    // The renderer draws on the surface, so the surface is declared first: it is made before the
    // renderer and released after it.
    AtlasTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
          renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer)
    {
        // The bound is inclusive: with PageFull at 4 this makes five squares, one more than a page
        // holds.
        for (int index = 0; index <= PageFull; ++index) {
            squares.push_back(std::make_shared<Square>());
        }
    }

    /// Shows the first `count` squares in one frame, and gives the texture of the last.
    SDL_Texture* Show(Atlas& atlas, int count)
    {
        // A count of 0 still passes a frame, one in which nothing is shown, and gives null.
        atlas.BeginFrame(false);
        SDL_Texture* last = nullptr;
        for (int index = 0; index < count; ++index) {
            const auto slot = atlas.Find(squares.at(index).get(), 1.0F);
            // An empty slot counts as null, and each round overwrites the last, so only the final
            // square decides the result.
            last = slot ? slot->texture : nullptr;
        }
        return last;
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
    std::vector<std::shared_ptr<const Square>> squares;
};

TEST_F(AtlasTest, TakesAnotherPageOnlyForWhatIsStillShown)
{
    Atlas busy(*renderer);
    SDL_Texture* first = Show(busy, PageFull);
    ASSERT_NE(first, nullptr);
    // The four squares of the first page are found again in this same frame before the fifth asks
    // for room, so none of them can make way.
    SDL_Texture* second = Show(busy, PageFull + 1);
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second, first) << "everything is on screen, so a second page is worth its memory";

    // The squares of a scene that has gone, then one of the next.
    Atlas stale(*renderer);
    first = Show(stale, PageFull);
    // Enough empty frames for the four squares to count as no longer shown.
    for (int frame = 0; frame < 200; ++frame) {
        Show(stale, 0);
    }
    stale.BeginFrame(false);
    // An empty slot is the request to clear. Find is called directly here, on the one square this
    // atlas has not seen.
    EXPECT_FALSE(stale.Find(squares.back().get(), 1.0F)) << "the atlas asks to be cleared first";
    stale.Clear();
    // The same texture as before shows that Clear keeps the page and gives up only what was on it.
    EXPECT_EQ(stale.Find(squares.back().get(), 1.0F)->texture, first) << "and then uses its first page again";
}

TEST_F(AtlasTest, StartsAfreshWhenMostOfWhatItHoldsIsGone)
{
    Atlas atlas(*renderer);
    SDL_Texture* first = Show(atlas, PageFull);
    // Removes squares 1 to 3 and leaves the old first and the fifth, which this atlas has not
    // seen. Show with a count of 2 therefore asks for one known and one new picture.
    squares.erase(squares.begin() + 1, squares.begin() + PageFull);
    EXPECT_EQ(Show(atlas, 2), first) << "a new picture takes the room of those that are gone, not a second page";

    // One gone of four is not worth rasterising the rest again.
    while (squares.size() < PageFull) {
        squares.push_back(std::make_shared<Square>());
    }
    // The first atlas has already rasterised this square, so the count restarts for the second
    // one.
    squares.front()->rasterized = 0;
    Atlas kept(*renderer);
    Show(kept, PageFull);
    squares.pop_back();
    Show(kept, PageFull - 1);
    // One call from the first frame and none from the second: the square that stayed was not
    // rasterised again when its neighbour went.
    EXPECT_EQ(squares.front()->rasterized, 1);
}

/// Where tiles are rasterised. On a machine with several processors a tile waits there a while for a second thread to
/// come, so that the main thread cannot finish them all before the others start.
struct Workshop {
    // The standard lets hardware_concurrency return 0 when it cannot tell. That counts as one
    // processor here, and then no tile waits.
    const bool several = std::thread::hardware_concurrency() > 1;
    std::mutex mutex;
    std::condition_variable arrived;
    std::set<std::thread::id> threads;
    // Set by the first tile to enter and shared by the rest, so all tiles together wait about two
    // seconds at most, not two seconds each.
    std::optional<std::chrono::steady_clock::time_point> deadline;

    void Enter()
    {
        std::unique_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
        arrived.notify_all();
        deadline = deadline.value_or(std::chrono::steady_clock::now() + std::chrono::seconds(2));
        // Waiting releases the mutex, which lets a second thread in to add its id. Once two ids
        // are in the set, later tiles pass straight through.
        arrived.wait_until(lock, *deadline, [this] { return !several || threads.size() > 1; });
    }
};

/// Remembers the threads that rasterised it, and fails when asked to.
class Tile final : public Image {
public:
    Tile(Workshop& workshop, bool aside, bool faulty = false)
        : Image(Vec2(100.0F), 1.0F), workshop(workshop), aside(aside), faulty(faulty)
    {
    }
    Bitmap Rasterize(Vec2i pixels) const override
    {
        workshop.Enter();
        {
            // Enter has released the mutex by now. It is taken again because tiles on other
            // threads use the same workshop, and a std::mutex must not be locked twice by one
            // thread.
            const std::scoped_lock lock(workshop.mutex);
            // Noted before the throw, so that a faulty tile's attempt is counted as well.
            threads.push_back(std::this_thread::get_id());
        }
        if (faulty) {
            throw FormatError("a broken tile");
        }
        return Bitmap(pixels, {10, 200, 30, 255});
    }
    bool RasterizesAside() const override { return aside; }

    // Only a reference, so the workshop must outlive its tiles. The test declares it before them.
    Workshop& workshop;
    const bool aside;
    const bool faulty;
    mutable std::vector<std::thread::id> threads;
};

TEST_F(AtlasTest, PreparesANewScenesPicturesOnSeveralThreads)
{
    Workshop workshop;
    std::vector<std::unique_ptr<Tile>> tiles;
    for (int index = 0; index < 8; ++index) {
        tiles.push_back(std::make_unique<Tile>(workshop, true));
    }
    // Tiles 0 to 7 may leave the main thread, tile 8 may not, and tile 9 may but throws.
    tiles.push_back(std::make_unique<Tile>(workshop, false));
    tiles.push_back(std::make_unique<Tile>(workshop, true, true));
    std::vector<DrawList::Run> runs;
    // Every tile is listed twice, so a repeated picture must be recognised and not rasterised a
    // second time.
    for (const auto& tile : tiles) {
        runs.push_back({.image = tile.get()});
        runs.push_back({.image = tile.get()});
    }

    Atlas atlas(*renderer);
    atlas.BeginFrame(false);
    atlas.Prepare(runs);
    for (const DrawList::Run& run : runs) {
        // Holds for the faulty tile too: a picture that fails still gets a slot. The check of the
        // thread lists below shows that these calls rasterise nothing more.
        EXPECT_TRUE(atlas.Find(run.image, run.scale));
    }
    for (const auto& tile : tiles) {
        ASSERT_EQ(tile->threads.size(), 1) << "each picture is rasterised once";
    }
    EXPECT_EQ(workshop.threads.size() > 1, workshop.several) << "side by side, where there are processors for it";
    EXPECT_EQ(tiles[8]->threads.front(), std::this_thread::get_id()) << "a picture that must stay on this thread does";
    EXPECT_TRUE(TakeError("a broken tile")) << "reported from this thread, where the log is kept";
}

TEST_F(AtlasTest, KeepsTheLargePictureShownLastAndFreesTheOthers)
{
    Atlas atlas(*renderer);
    // A null image stands for a frame that shows nothing. A failed ASSERT leaves only this lambda,
    // and the test goes on.
    const auto show = [&](const Image* image) {
        atlas.BeginFrame(false);
        if (image != nullptr) {
            ASSERT_TRUE(atlas.Find(image, 1.0F));
        }
    };
    Background home;
    Background loading;
    show(&home);
    show(&loading);
    for (int frame = 0; frame < 200; ++frame) {
        show(nullptr);
    }
    // The loading picture was the last one shown, so it outlasts the 200 empty frames, while the
    // home picture does not and is rasterised a second time below.
    show(&loading);
    EXPECT_EQ(loading.rasterized, 1) << "one full-screen picture is kept for when it is shown again";
    show(&home);
    EXPECT_EQ(home.rasterized, 2) << "two would take too much memory";
    show(&home);
    EXPECT_EQ(home.rasterized, 2);
}

}  // namespace
