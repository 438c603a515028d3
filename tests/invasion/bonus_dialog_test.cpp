/*
 * Checks the rows that the bonus dialog lists for event quests, ranked matches and raids, and the
 * texts and end times in them. The tests edit the fixture's server state, call Apply, and then ask
 * BonusesFor for a category. Each list begins with the bonuses of the player's side, whose number
 * the fixture counts once, so that the tests spell out only the rows that follow.
 */
#include "battle/flow/battle_info.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "invasion/bonus/invasion_bonus_dialog.h"
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/pvp_data.h"
#include "invasion/server/raid_data.h"
#include "pvp/pvp_data_info.h"
#include "raid/raid_data_info.h"
#include "shell/shared_objects_raid.h"

namespace drevan {
namespace {

using BonusType = InvasionBonusItemData::BonusType;

class BonusList : public EventFixture {
protected:
    BonusList() {
        state.areaEffects.clear();
        state.itemEffects.clear();
        Apply();
        // The count is taken after the area and item effects are cleared, so that it covers the
        // side's own bonuses alone.
        sideBonuses = int(Invasion().GetInvasionBonus().size());
        Invasion().SetLastSelectWard(4);
    }

    static std::vector<BonusType> Types(const std::vector<InvasionBonusItemData>& rows) {
        std::vector<BonusType> types;
        for (const auto& row : rows) {
            types.push_back(row.bonusType);
        }
        return types;
    }

    // Puts one InvasionBonus entry per side bonus in front of the given types, which fixes the
    // order of the rows as well as their number.
    std::vector<BonusType> Expected(std::vector<BonusType> after) const {
        std::vector<BonusType> types(size_t(sideBonuses), BonusType::InvasionBonus);
        types.insert(types.end(), after.begin(), after.end());
        return types;
    }

    void Season(std::vector<PvpData::WinCountBonus> medals, std::vector<PvpData::WinCountBonus> points,
                std::vector<PvpData::AssaultLevelBonus> assault) {
        PvpData season{.pvpId = 1, .expireUtcTime = TimeManager::PermanentTime};
        season.winCountMedalBonus = std::move(medals);
        season.winCountInvasionPointBonus = std::move(points);
        season.assaultLevelMedalBonus = std::move(assault);
        // emplace discards any list from an earlier call, so the new season is the only one. It
        // has to be applied before SetCurrentPvPInfo can pick it as the current one.
        state.pvp.emplace();
        state.pvp->push_back(std::make_shared<PvpData>(season));
        Apply();
        PvP().SetCurrentPvPInfo();
    }

    int sideBonuses = 0;
};

TEST_F(BonusList, AnEventQuestListsItsSideWardAndRunningBoostsOfItsKindOnly) {
    ASSERT_GT(sideBonuses, 0) << "the sandbox's side leads wards";
    // The ward's effect is listed with its end time even once that has passed: the countdown asks for the rebuild.
    state.areaEffects.push_back({.areaNumber = 4, .effectId = 40014, .expireUtcTime = Now() - 5});
    // Only 40013 passes: 40012 ended a second ago, and 40011 still runs but belongs to another
    // category.
    state.itemEffects = {{BoostCategory::EventQuest, 40013, 1, Now() + 60},
                         {BoostCategory::EventQuest, 40012, 2, Now() - 1}, // run out
                         {BoostCategory::Pvp, 40011, 3, Now() + 60}};
    Apply();
    Invasion().SetLastSelectWard(4);

    const auto rows = InvasionBonusDialog::BonusesFor(BoostCategory::EventQuest);
    ASSERT_EQ(Types(rows), Expected({BonusType::AreaBonus, BonusType::BattlePlanBonus}));
    EXPECT_EQ(rows[0].title, Localize("HO_INV_BO_03"));
    EXPECT_EQ(rows[0].expireTime, 0);
    // The side's rows take the indexes 0 to sideBonuses - 1, so this index is the first row after
    // them.
    const auto& area = rows[size_t(sideBonuses)];
    EXPECT_EQ(area.effect, Localize("ABI_NA_40014") + "\n");
    EXPECT_EQ(area.expireTime, Now() - 5);
    const auto& boost = rows.back();
    EXPECT_EQ(boost.title, Localize("HO_INV_BO_05"));
    EXPECT_EQ(boost.battlePlanTitle, Localize("ABI_NA_40013"));
    EXPECT_EQ(boost.effect, Localize("ABI_TX_40013"));
    EXPECT_EQ(boost.expireTime, Now() + 60);

    // Another ward holds no effect.
    Invasion().SetLastSelectWard(5);
    EXPECT_EQ(Types(InvasionBonusDialog::BonusesFor(BoostCategory::EventQuest)),
              Expected({BonusType::BattlePlanBonus}));
}

TEST_F(BonusList, PvPRatesFollowTheLastReachedThresholds) {
    SaveData::Get().SetPVPAssaultLevel(2);
    // The first two lists are measured against wins plus assault level, the third against the
    // level alone. Level 2 reaches the entries for 1 and 2 but not 3, so 125 applies, shown as
    // 1.25.
    Season({{3, 150}, {9, 300}}, {{5, 10}}, {{1, 110}, {2, 125}, {3, 200}});
    const auto pvp = [] { return InvasionBonusDialog::BonusesFor(BoostCategory::Pvp); };

    // 0 wins + level 2 reach no point threshold: no win-streak row; the assault row always comes.
    auto rows = pvp();
    ASSERT_EQ(Types(rows), Expected({BonusType::WinCountBonus}));
    EXPECT_EQ(rows.back().title, Localize("HO_INV_BO_08"));
    EXPECT_EQ(rows.back().effect, Localize("HO_PVP_77", "1.25"));

    const struct {
        int wins;
        std::string medals;
    } cases[] = {
        {3, "1.5"}, // 3 + 2 reach the point entry and the first medal entry
        {7, "3.0"}, // both medal entries: the later one counts
    };
    for (const auto& each : cases) {
        PvP().userData->player.chainBattleStatus = PvpChainBattleStatus{.winCount = each.wins};
        rows = pvp();
        ASSERT_EQ(Types(rows), Expected({BonusType::WinCountBonus, BonusType::WinCountBonus})) << each.wins;
        // The assault row comes last, so the win row is the one before it.
        EXPECT_EQ(rows[rows.size() - 2].effect, Localize("HO_PVP_77", each.medals)) << each.wins;
    }

    // A point threshold reached without a medal one multiplies the medals by one, not by a hundredth.
    Season({{9, 300}}, {{0, 10}}, {});
    // Without a chain status the wins count as zero. The sum is then 2, enough for the point entry
    // at 0 but not for the medal entry at 9.
    PvP().userData->player.chainBattleStatus.reset();
    rows = pvp();
    ASSERT_EQ(Types(rows), Expected({BonusType::WinCountBonus, BonusType::WinCountBonus}));
    EXPECT_EQ(rows[rows.size() - 2].effect, Localize("HO_PVP_77", "1.0"));
    // With no assault entries the row still appears, and its rate reads 0.0 and not 1.0.
    EXPECT_EQ(rows.back().effect, Localize("HO_PVP_77", "0.0"));
}

TEST_F(BonusList, ARaidShowsTheDamageBonusOfTheQuestsDifficulty) {
    auto raid = std::make_shared<RaidData>();
    // The bonus is held in tenths: 155 shows as 15.5. Difficulty 1 has a different value, so
    // picking the wrong entry would show.
    raid->raidStatus.perDifficultyInfo = {{1, 1, 100}, {2, 2, 155}};
    RaidHub().raidInfo->SetRaidData(raid);
    CurrentBattle().questGroupId = 901;

    // The second quest of its group fights at difficulty 2.
    CurrentBattle().questId = 9012;
    auto rows = InvasionBonusDialog::BonusesFor(BoostCategory::Raid);
    ASSERT_EQ(Types(rows), Expected({BonusType::DamageBonus}));
    EXPECT_EQ(rows.back().title, Localize("HO_RAID_36"));
    EXPECT_EQ(rows.back().effect, Localize("HO_INV_BO_09", Localize("HO_GSA_12") + "15.5"));

    // A quest outside the group still gets its row, with nothing in it.
    CurrentBattle().questId = 1;
    rows = InvasionBonusDialog::BonusesFor(BoostCategory::Raid);
    ASSERT_EQ(Types(rows), Expected({BonusType::DamageBonus}));
    EXPECT_EQ(rows.back().effect, "");
}

} // namespace
} // namespace drevan
