/*
 * Sends battle reports against queued answers and looks at what is left in the shared battle info,
 * so that a refused report can be sent again with nothing lost.
 */
#include "battle/drops/session_setting.h"
#include "battle/flow/battle_info.h"
#include "invasion/event_fixture.h"
#include "pvp/pvp_data_info.h"
#include "raid/raid_data_info.h"

namespace drevan {
namespace {

/// The raid and PvP reports hand their drops and achievements over only once the server has taken them.
class BattleReports : public EventFixture {
protected:
    // One entry in each list, so Kept starts at 2 and reaches 0 when both have been emptied.
    BattleReports() {
        BattleInfo& battle = CurrentBattle();
        battle.dropResult = {DropResultData{.sessionType = 1, .order = 2}};
        battle.achievementResult = {{.achieveId = 5, .progress = 3}};
    }

    static size_t Kept() { return CurrentBattle().dropResult.size() + CurrentBattle().achievementResult.size(); }

    int failed = 0, done = 0;
};

TEST_F(BattleReports, ARefusedRaidReportKeepsItsListsUntilOneIsTaken) {
    // The last argument makes this answer a refusal; the one queued further down leaves it out and
    // is taken.
    Answer("raidquest/battleresult", R"("player":{"rank":12})", 2);
    RaidDataInfo::RequestRaidResult(7, 12, 1, "token", "h", [&](auto) { ++done; }, [&] { ++failed; });
    Settle();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Kept(), 2u);

    Answer("raidquest/battleresult", R"("player":{"rank":12},"raid":[])");
    // The same report again: it has to find the lists that the refusal left in place, and clears
    // them once it is taken.
    RaidDataInfo::RequestRaidResult(7, 12, 1, "token", "h", [&](auto) { ++done; }, [&] { ++failed; });
    Settle();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Kept(), 0u);
}

TEST_F(BattleReports, ARefusedPvPReportKeepsItsAchievements) {
    Answer("pvp/battleresult", R"("player":{"rank":12})", 2);
    PvPDataInfo::RequestPvPResult(1, 1, "token", 1, "123", "h", [&](auto) { ++done; }, [&] { ++failed; });
    Settle();
    EXPECT_EQ(failed, 1);
    // The PvP report is checked on its achievements alone; the drops are not looked at here.
    EXPECT_EQ(CurrentBattle().achievementResult.size(), 1u);
}

} // namespace
} // namespace drevan
