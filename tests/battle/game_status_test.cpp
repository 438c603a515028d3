#include <gtest/gtest.h>

#include "battle/rules/game_status.h"
#include "support/no_hub_test.h"

namespace drevan {
namespace {

using GameStatusTest = NoHubTest;

// The rules get what the battle's tuning says from their caller, so they run with no hub.
TEST_F(GameStatusTest, AShiftNeedsAndSpendsTheCostItWasGiven) {
    struct Case {
        int cost;
        int gauge;
        bool can;
    };
    for (const Case& test : {Case{2, 1, false}, Case{2, 2, true}, Case{1, 3, true}, Case{3, 3, true}}) {
        SCOPED_TRACE(test.cost);
        PlayerStatus side(PlayerSide::First, PlayerType::User, test.cost);
        side.SetShiftGauge(test.gauge);
        EXPECT_EQ(side.IsShiftCond(), test.can);
        if (test.can) {
            side.ExecShift();
            EXPECT_EQ(side.shiftGauge(), test.gauge - test.cost);
        }
    }

    const GameStatus game(PlayerSide::Second, nullptr, 0, 2, 0, 12);
    EXPECT_EQ(game.stintTurn(), 12);
    EXPECT_EQ(game.gameTurn(), 1);
}

} // namespace
} // namespace drevan
