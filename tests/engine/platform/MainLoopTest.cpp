#include <gtest/gtest.h>

#include "engine/platform/MainLoop.h"

using namespace engine;

TEST(PictureTiming, LeavesThePictureOfAFrameThatBuiltASceneToTheNext)
{
    const struct {
        const char* why;
        bool builtAScene;
        bool shows;
    } frames[] = {
        {"the first picture is shown, though its frame built the first scene", true, true},
        {"an ordinary frame", false, true},
        {"a chunk is built", true, false},
        {"the next frame draws it", false, true},
        {"and so on", false, true},
        {"a scene is built", true, false},
        {"and another at once, whose frame is shown, so that two in a row are never left", true, true},
    };
    PictureTiming timing;
    for (const auto& frame : frames) {
        EXPECT_EQ(timing.Shows(frame.builtAScene), frame.shows) << frame.why;
    }
}
