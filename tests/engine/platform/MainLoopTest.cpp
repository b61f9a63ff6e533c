#include <gtest/gtest.h>

#include "engine/platform/MainLoop.h"

using namespace engine;
using namespace std::chrono_literals;

TEST(PictureTiming, LeavesTheLongWorkOfOneFrameToItsPicture)
{
    constexpr auto Frame = 33ms;
    const struct {
        const char* why;
        std::chrono::milliseconds work;
        bool shows;
    } frames[] = {
        {"the first picture is shown however long it took", 80ms, true},
        {"an ordinary frame", 2ms, true},
        {"half a frame still leaves time to draw", 16ms, true},
        {"a chunk is built", 60ms, false},
        {"the next draws it", 2ms, true},
        {"and so on", 1ms, true},
        {"a slow machine still shows every other frame", 40ms, false},
        {"", 40ms, true},
        {"", 40ms, false},
    };
    PictureTiming timing;
    for (const auto& frame : frames) {
        EXPECT_EQ(timing.Shows(frame.work, Frame), frame.shows) << frame.why;
    }
}
