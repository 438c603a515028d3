#include "data/text/localize.h"
#include "invasion/event_fixture.h"
#include "invasion/server/pvp_data.h"
#include "pvp/pvp_data_info.h"
#include "pvp/top/win_count_bonus.h"

namespace drevan {
namespace {

class WinCountBonus : public EventFixture {
protected:
    void Announce(std::vector<PvpData::WinCountBonus> medals, std::vector<PvpData::WinCountBonus> points) {
        PvpData season{.pvpId = 1, .expireUtcTime = TimeManager::PermanentTime};
        season.winCountMedalBonus = std::move(medals);
        season.winCountInvasionPointBonus = std::move(points);
        state.pvp.emplace();
        state.pvp->push_back(std::make_shared<PvpData>(season));
        Apply();
        PvP().SetCurrentPvPInfo();
    }

    static std::vector<std::string> Line(const std::string& multiplier) {
        return {Localize("HO_INV_HED_03", Localize("HO_PVP_77", multiplier))};
    }
};

TEST_F(WinCountBonus, TheLastReachedEntryOfEachListCounts) {
    // In list order, not by size: 3 wins reach both medal entries and the later one wins.
    Announce({{1, 150}, {3, 125}, {9, 300}}, {{2, 10}});
    const struct {
        int wins;
        std::vector<std::string> lines;
    } cases[] = {
        {1, {}}, // no invasion-point entry reached: no line at all
        {2, Line("1.5")},
        {3, Line("1.25")},
        {20, Line("3.0")},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(SetWinCountBonus(each.wins), each.lines) << each.wins << " wins";
    }

    Announce({{5, 105}, {2, 200}}, {{0, 5}});
    EXPECT_EQ(SetWinCountBonus(6), Line("2.0"));
    EXPECT_EQ(SetWinCountBonus(1), Line("1.0")); // no medal entry reached: one times the medals
}

TEST_F(WinCountBonus, NoSeasonNoLine) {
    Announce({{0, 150}}, {{0, 5}});
    state.pvp->clear();
    Apply();
    PvP().SetCurrentPvPInfo();
    EXPECT_TRUE(SetWinCountBonus(10).empty());
}

} // namespace
} // namespace drevan
