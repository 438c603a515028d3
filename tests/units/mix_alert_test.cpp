/*
 * Covers the marks a player sets on units to learn when a weapon can be built up. CheckPossess
 * compares one material row with the amounts held, and needs no player. The other tests log in,
 * because MixAlertManager joins the unit ids marked in SaveData with the player's units and
 * materials. They follow a mark from being set, through the sorted list, to the clean-up, and then
 * the flag and time that trigger a new check.
 */
#include "units/mix_alert/mix_alert_manager.h"

#include "data/save/save_data.h"
#include "shell/logged_in_fixture.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"
#include "units/weapons/equip_material_info.h"

namespace drevan {
namespace {

TEST(MixAlert, MaterialsMustAllBeHeldInTheirAmounts) {
    EquipMaterialInfo row;
    // Ids and amounts pair up by index: three of 5011 and one of 5012. Holding more is fine, but
    // two of 5011 fail, and so does a missing 5012.
    row.materialIds = {5011, 5012};
    row.materialAmounts = {3, 1};
    const struct {
        MixAlertManager::Possess possess;
        bool mixable;
    } cases[] = {
        {{{5011, 3}, {5012, 1}}, true},
        {{{5011, 9}, {5012, 9}, {5013, 0}}, true},
        {{{5011, 2}, {5012, 1}}, false},
        {{{5011, 3}}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MixAlertManager::CheckPossess(row, c.possess), c.mixable);
    }
    // A row that asks for nothing is met even by an empty store.
    EXPECT_TRUE(MixAlertManager::CheckPossess(EquipMaterialInfo{}, {}));
}

using MixAlertWithPlayer = LoggedInFixture;

TEST_F(MixAlertWithPlayer, SortsTheMarksByWhatTheMaterialsAllow) {
    LogIn("ranked");
    SaveData& save = SaveData::Get();
    MixAlertManager manager;
    EXPECT_FALSE(manager.CheckMixAlert());
    EXPECT_TRUE(manager.GetMixAlertList().GetCharaList().empty());

    const auto unit = Player().CharaParamList().front();
    // A unit already at its last level would count as garbage, and the expectations below would
    // not hold.
    ASSERT_FALSE(unit->weapon.IsMaxBuildLevel());
    save.AddMixAlert(unit->id);
    // A serial that the player does not own is skipped, and goes at the clean-up.
    save.AddMixAlert(999'999);
    EXPECT_TRUE(manager.CheckMixAlert());
    const MixAlertList list = manager.GetMixAlertList();
    EXPECT_EQ(list.GetCharaList(), (std::map<int64_t, MixAlert::Status>{{unit->id, MixAlert::Status::OnAndPossible}}));
    ASSERT_NE(list.TryGetList(MixAlert::Status::OnAndPossible), nullptr);
    EXPECT_EQ(list.TryGetList(MixAlert::Status::On), nullptr);

    // Without the materials the mark stays, as watched only.
    EXPECT_FALSE(MixAlertManager::CheckMixAlert(*unit, {}));
    // At the last level nothing is ever needed again: such a mark is garbage.
    CharaParam capped = *unit;
    // The level is raised on a copy, so the owned unit stays below its cap and its mark survives
    // the clean-up.
    capped.weapon.Level = capped.weapon.MaxBuildLevel();
    EXPECT_FALSE(MixAlertManager::CheckMixAlert(capped, MixAlertManager::GetPossess()));
    EXPECT_TRUE(MixAlertManager::IsGarbage(&capped));
    EXPECT_TRUE(MixAlertManager::IsGarbage(nullptr));

    // The result tells whether anything was removed: 999'999 goes now, so the second call finds
    // nothing and returns false.
    EXPECT_TRUE(manager.CleanupGarbage());
    EXPECT_EQ(save.GetMixAlert(), std::vector<int64_t>{unit->id});
    EXPECT_FALSE(manager.CleanupGarbage());
}

TEST_F(MixAlertWithPlayer, ChecksAgainOnlyAfterAMarkOrNewerPlayerData) {
    LogIn("ranked");
    MixAlertManager manager;
    ASSERT_GT(MixAlertManager::GetUpdateTime(), 0);
    // Asking uses the answer up: the first call is true for a new manager, the second false until
    // something changes.
    EXPECT_TRUE(manager.IsNeedUpdate());
    EXPECT_FALSE(manager.IsNeedUpdate());
    manager.OnChangeMixAlertList();
    EXPECT_TRUE(manager.IsChangeUpdate);
    EXPECT_TRUE(manager.IsNeedUpdate());
    EXPECT_FALSE(manager.IsChangeUpdate);
    EXPECT_FALSE(manager.CheckUpdateTime());
    // Any player data time above 0, as asserted at the top, is newer than this.
    manager.SetLatestTime(0);
    EXPECT_TRUE(manager.CheckUpdateTime());
    EXPECT_FALSE(manager.CheckChangeUpdate());
}

} // namespace
} // namespace drevan
