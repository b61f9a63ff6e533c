/*
 * Checks where the battle's speech bubble opens and how its words fit. CheckBubble starts a battle
 * in which a rook at the board's edge gives check, at a given screen size, and looks at the
 * balloon's side and whether anything covers it. Bubbles puts a lone bubble in a scene and gives
 * it the titles in the available languages, comparing its layout with the one it started with.
 */
#include "engine/graphics/Screen.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/renderers/TextMesh.h"
#include "localization/locales/LocaleManager.h"
#include "localization/system/LocalizationManager.h"
#include "rules/views/BattleViews.h"
#include "support/BattleTest.h"
#include "support/CellReach.h"

namespace VEXO::Castellune {
namespace {

struct Speaker {
    const char* why;
    Vec2i screen;
    std::vector<std::string> map;
    bool opensLeft;
};

// GoogleTest finds this by its name and parameter types, and prints the reason instead of the
// struct's raw bytes when a case fails.
void PrintTo(const Speaker& speaker, std::ostream* out)
{
    *out << speaker.why;
}

class CheckBubble : public BattleTest, public testing::WithParamInterface<Speaker> {
protected:
    CheckBubble()
    {
        // The screen gets its size before the services start, so whatever they set up meets the
        // size of this case.
        engine::Screen::SetSize(GetParam().screen);
        StartServices();
    }
};

// The child's rook gives check as the battle begins, and its bubble is read on the screen, clear of every button.
TEST_P(CheckBubble, OpensWhereNoButtonHidesIt)
{
    Open({.map = GetParam().map});
    Enter();
    // The bubble doesn't exist until the check is announced, so the handle can't be taken right
    // after Enter.
    Await([] { return GetScenes().FindFirst<ChessPieceBubble>() != nullptr; });
    const Handle bubble = GetScenes().FindFirst<ChessPieceBubble>();
    RunSeconds(0.5F);  // It pops up.
    EXPECT_EQ(bubble->OpensLeft(), GetParam().opensLeft);
    // Measured after the pop-up time, since a balloon still growing would cover less of the screen
    // than the one the player reads.
    const Bounds balloon = bubble->GetComponentInChildren<SpriteRenderer>()->WorldBounds();
    const auto cover = CoverOfArea(Rect::FromMinMax(Vec2(balloon.Min()), Vec2(balloon.Max())), {6, 3});
    EXPECT_EQ(cover, std::nullopt);
}

// A rook in the rightmost column needs a bubble that opens left, and one in the leftmost column
// the opposite. Tests are named by index, because the descriptions contain spaces and colons,
// which GoogleTest doesn't accept in names.
INSTANTIATE_TEST_SUITE_P(
    Boards, CheckBubble,
    testing::Values(Speaker{"from the rightmost column at 4:3",
                            {1024, 768},
                            {"K......r", "........", "........", "....k..."},
                            true},
                    Speaker{"from the leftmost column at 4:3", {1024, 768}, {"r......K", "....k..."}, false},
                    Speaker{"from the rightmost column of a wide board at 16:9",
                            {1280, 720},
                            {"K............r", "..............", "....k........."},
                            true}),
    [](const testing::TestParamInfo<Speaker>& info) { return std::to_string(info.index); });

class Bubbles : public ShellTest {
protected:
    Bubbles() { StartServices(); }
};

// A word that had to shrink to fit its balloon would read as less important than the others. The balloon grows away
// from the speaker, so that its tail and sign stay by the speaker's head.
TEST_F(Bubbles, EveryWordShowsAtItsFullSizeInEveryLanguage)
{
    LoadScene("objects: [{ name: Bubble, template: battle/Bubble }]");
    RunSeconds(1.0F);  // It pops up.
    auto& bubble = Get<ChessPieceBubble>("Bubble");
    const auto& word = Get<TextMesh>("Bubble/Balloon/Title");
    const auto& balloon = Get<SpriteRenderer>("Bubble/Balloon");
    // The positions under the first title are the reference: a longer or shorter word may move the
    // balloon's far edge, but not its tail or sign.
    const float tail = ObjectAt("Bubble/Balloon/Tail").transform().Position().x;
    const float sign = ObjectAt("Bubble/Balloon/Sign").transform().Position().x;
    const float fullSize = word.fontSize;
    auto& locales = Resolve<Dorivaridazur::LocaleManager>();
    for (const auto& locale : locales.AvailableLocales()) {
        locales.SetLocaleUI(*locale);
        for (const char* key : {"Battle.check", "Battle.checkmate", "Battle.stalemate"}) {
            bubble.SetTitle(Resolve<Dorivaridazur::LocalizationManager>().Get<std::string>(key));
            RunFrames();
            const std::string where = locale->CultureName() + " " + word.text;
            EXPECT_NEAR(word.Layout().fontSize, fullSize, 0.0001F) << where;
            // Full size alone isn't enough, as a long word could keep it by wrapping onto a second
            // line.
            EXPECT_EQ(word.Layout().lineCount, 1) << where;
            const Bounds inside = word.WorldBounds();
            const Bounds around = balloon.WorldBounds();
            EXPECT_TRUE(inside.Min().x >= around.Min().x && inside.Max().x <= around.Max().x) << where;
            EXPECT_NEAR(ObjectAt("Bubble/Balloon/Tail").transform().Position().x, tail, 0.0001F) << where;
            EXPECT_NEAR(ObjectAt("Bubble/Balloon/Sign").transform().Position().x, sign, 0.0001F) << where;
        }
    }
}

}  // namespace
}  // namespace VEXO::Castellune
