/*
 * Feeds one PictureTiming a row of frames with the running total of scenes built, and checks which
 * frames show their picture.
 */
#include <gtest/gtest.h>

#include "engine/platform/MainLoop.h"

using namespace engine;

TEST(PictureTiming, LeavesThePictureOfAFrameThatBuiltASceneToTheNext)
{
    const struct {
        const char* why;
        int scenesBuilt;
        bool shows;
    } frames[] = {
        {"the first picture is shown, though its frame built the first scene", 1, true},
        {"an ordinary frame", 1, true},
        {"a chunk is built", 2, false},
        {"the next frame draws it", 2, true},
        {"and so on", 2, true},
        {"a scene is built", 3, false},
        {"and another at once, whose frame is shown, so that two in a row are never left", 4, true},
    };
    // Shared by all rows, so their order matters: going from 2 to 3 hides a frame, and going on to
    // 4 shows one only because the frame before was hidden.
    PictureTiming timing;
    for (const auto& frame : frames) {
        EXPECT_EQ(timing.Shows(frame.scenesBuilt), frame.shows) << frame.why;
    }
}
