/*
 * Checks which bonus lines a PvP battle adds to its invasion points and medals. A season with
 * three assault bonuses is made the current one, battle replies are built by hand, and the lines
 * made from them are compared with the texts ResultBonusText gives for the same percent and type.
 */
#include "invasion/event_fixture.h"
#include "invasion/server/pvp_data.h"
#include "pvp/pvp_data_info.h"
#include "pvp/result/pvp_bonus_lines.h"
#include "pvp/server/pvp_battle_calls.h"
#include "results/bonus/result_bonus_text.h"

namespace drevan {
namespace {

using Reward = ResultBonusText::RewardType;
using Bonus = ResultBonusText::BonusType;

class PvPBonusLines : public EventFixture {
protected:
    PvPBonusLines() {
        PvpData season{.pvpId = 1, .expireUtcTime = TimeManager::PermanentTime};
        // In the season's order: the later reached entry counts.
        season.assaultLevelInvasionPointBonus = {{2, 1500}, {4, 1200}, {9, 4000}};
        state.pvp.emplace();
        state.pvp->push_back(std::make_shared<PvpData>(season));
        Apply();
        PvP().SetCurrentPvPInfo();
    }

    static std::shared_ptr<Response_pvp_battleresult> Battle(int assaultLevel, int strength, int assault, int wins) {
        auto battle = std::make_shared<Response_pvp_battleresult>();
        battle->chainBattleStatus = PvpChainBattleStatus{.assaultLevel = assaultLevel};
        battle->strengthBonusPercent = strength;
        battle->assaultLevelMedalBonusPercent = assault;
        battle->winCountMedalBonusPercent = wins;
        return battle;
    }

    static std::string Line(int percent, Bonus type) { return ResultBonusText::GetDispText(percent, type); }

    ResultBonusText texts;
};

TEST_F(PvPBonusLines, InvasionPointsOfAPvPBattleCarryTheAssaultLineAlways) {
    const auto battleLines = [this](int assaultLevel, int wins) {
        // The temporary reply lives to the end of the statement, so the raw pointer holds while
        // the lines are made.
        texts.SetModeInvasionPointLines(QuestType::PvP, PvPInvasionPointLines(Battle(assaultLevel, 0, 0, wins).get()));
    };
    battleLines(5, 0);
    // Level 5 has reached the entries at 2 and 4; the later one gives 1200, though 1500 is larger.
    // Without wins there is no win line.
    EXPECT_EQ(texts.getBonusTextList({}, QuestType::PvP, Reward::invasionPoint),
              std::vector{Line(1200, Bonus::assaultBonus)});
    battleLines(1, 500);
    // Level 1 reaches no entry, yet the assault line stays, with 0.
    EXPECT_EQ(texts.getBonusTextList({}, QuestType::PvP, Reward::invasionPoint),
              (std::vector{Line(0, Bonus::assaultBonus), Line(500, Bonus::winCountBonus)}));
    // The lines set for PvP do not show for a story quest.
    EXPECT_TRUE(texts.getBonusTextList({}, QuestType::Story, Reward::invasionPoint).empty());
}

TEST_F(PvPBonusLines, MedalLinesComeInOrderAndOnlyForWhatRaisedThem) {
    EXPECT_TRUE(PvPMedalLines(nullptr).empty());
    // The assault percent of 0 gives no line here, unlike with invasion points.
    EXPECT_EQ(PvPMedalLines(Battle(0, 300, 0, 700).get()),
              (std::vector{Line(300, Bonus::strengthBonus), Line(700, Bonus::winCountBonus)}));
}

} // namespace
} // namespace drevan
