/*
 * Checks on a one-row board that cell and item steps are met in turn, and that held items are
 * counted on arrival.
 */
#include "guidance/beacons/BeaconGroup.h"
#include "support/ItemTest.h"

namespace VEXO::Castellune {
namespace {

class BoardGoalsTest : public ItemTest {
protected:
    bool Done(const char* step) { return PieceNamed(step).GetComponent<AssistMode::BeaconGroup>()->Accomplished(); }
};

TEST_F(BoardGoalsTest, ACellOrItemStepCountsOnlyInItsTurnAndWithEnoughHeld)
{
    const std::string threeCoins = "BoardBeaconGroupItemGoal: {itemGoals: [{item: inventory/items/Coin, amount: 3}]}";
    // The letters stand for columns: c is at 2 and d at 4.
    Play({.map = {"R.c.d"},
          .legend = {{'c', Placed("Coins", "guidance/steps/Item", threeCoins)},
                     {'d', Placed("Door", "guidance/steps/Cell")}}});
    MoveTo(4, 0);
    EXPECT_FALSE(Done("Door")) << "its turn has not come";

    Give("Coin", 2);
    MoveTo(2, 0);
    EXPECT_FALSE(Done("Coins")) << "two coins of three";
    Give("Coin", 1);
    EXPECT_FALSE(Done("Coins")) << "the pockets are looked at on the cell only";
    // Stepping off and back on makes the goal look again, now with three coins.
    MoveTo(3, 0);
    MoveTo(2, 0);
    EXPECT_TRUE(Done("Coins"));

    MoveTo(4, 0);
    EXPECT_TRUE(Done("Door"));
}

}  // namespace
}  // namespace VEXO::Castellune
