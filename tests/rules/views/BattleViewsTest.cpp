#include "engine/graphics/Screen.h"
#include "engine/renderers/SpriteRenderer.h"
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

void PrintTo(const Speaker& speaker, std::ostream* out)
{
    *out << speaker.why;
}

class CheckBubble : public BattleTest, public testing::WithParamInterface<Speaker> {
protected:
    CheckBubble()
    {
        engine::Screen::SetSize(GetParam().screen);
        StartServices();
    }
};

// The child's rook gives check as the battle begins, and its bubble is read on the screen, clear of every button.
TEST_P(CheckBubble, OpensWhereNoButtonHidesIt)
{
    Open({.map = GetParam().map});
    Enter();
    Await([] { return GetScenes().FindFirst<ChessPieceBubble>() != nullptr; });
    const Handle bubble = GetScenes().FindFirst<ChessPieceBubble>();
    RunSeconds(0.5F);  // It pops up.
    EXPECT_EQ(bubble->OpensLeft(), GetParam().opensLeft);
    const Bounds balloon = bubble->GetComponentInChildren<SpriteRenderer>()->WorldBounds();
    const auto cover = CoverOfArea(Rect::FromMinMax(Vec2(balloon.Min()), Vec2(balloon.Max())), {6, 3});
    EXPECT_EQ(cover, std::nullopt);
}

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

}  // namespace
}  // namespace VEXO::Castellune
