#include "engine/platform/Device.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OpensOnlyWebAndMailLinks)
{
    GetDevice().OpenLink("mailto:help@example.org?subject=Hi");
    GetDevice().OpenLink("/usr/bin/anything");
    EXPECT_TRUE(TakeError("/usr/bin/anything"));
    EXPECT_EQ(GetDevice().lastOpenedLink, "mailto:help@example.org?subject=Hi");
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
    EXPECT_EQ(LanguageName("zh", ""), "ChineseSimplified");
    EXPECT_EQ(LanguageName("xx", ""), "Unknown");
}

}  // namespace
