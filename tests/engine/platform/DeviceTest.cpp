/*
 * Checks what the device agrees to open, what it reports about the build and the memory, and how
 * it names languages. The tests read lastOpenedLink to see which request got through, and
 * TakeError to see which was refused and logged.
 */
#include <fstream>

#include "engine/platform/Device.h"
#include "support/EngineTest.h"
#include "support/Folders.h"

using namespace engine;

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OpensOnlyWebAndMailLinks)
{
    GetDevice().OpenLink("mailto:help@example.org?subject=Hi");
    // A bare path has no web or mail scheme. It is logged, and the mail link stays the last one
    // opened.
    GetDevice().OpenLink("/usr/bin/anything");
    EXPECT_TRUE(TakeError("/usr/bin/anything"));
    EXPECT_EQ(GetDevice().lastOpenedLink, "mailto:help@example.org?subject=Hi");
}

TEST_F(DeviceTest, OpensOnlyAFileThatExistsAndEscapesItsName)
{
    const TemporaryFolder folder;
    // A space, # and ? are allowed in a file name, but in a link the last two would end the path,
    // so they must become %20, %23 and %3F.
    const std::filesystem::path page = folder.Path() / "a b#c?.html";
    std::ofstream(page) << "<p>";
    GetDevice().OpenFile(page);
    EXPECT_EQ(GetDevice().lastOpenedLink, "file://" + folder.Path().string() + "/a%20b%23c%3F.html");

    // The second path has the name of the existing page but no folder, so it is refused as well.
    for (const std::filesystem::path& refused :
         {folder.Path() / "missing.html", std::filesystem::path("a b#c?.html")}) {
        GetDevice().OpenFile(refused);
        EXPECT_TRUE(TakeError("is no file to open")) << refused;
    }
    EXPECT_THAT(GetDevice().lastOpenedLink, testing::EndsWith("/a%20b%23c%3F.html"));
}

TEST_F(DeviceTest, TellsSupportWhichBuildRunsOnWhat)
{
    EXPECT_THAT(GetDevice().BuildIdentifier(), testing::MatchesRegex("[0-9a-f]{32}"));
    const MemoryCounters memory = GetDevice().Memory();
    EXPECT_GT(memory.systemMegabytes, 0);
    EXPECT_GT(memory.allocated, 0);
    EXPECT_GE(memory.reserved, memory.allocated);
}

TEST_F(DeviceTest, NamesLanguagesByCodeAndCountry)
{
    EXPECT_EQ(LanguageName("nb", "NO"), "Norwegian");
    EXPECT_EQ(LanguageName("zh", "TW"), "ChineseTraditional");
    // Without a country, Chinese falls back to the simplified script.
    EXPECT_EQ(LanguageName("zh", ""), "ChineseSimplified");
    EXPECT_EQ(LanguageName("xx", ""), "Unknown");
}

}  // namespace
