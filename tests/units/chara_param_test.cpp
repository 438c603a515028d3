/*
 * Checks how a unit's battle and display numbers are derived from table rows, owned serials,
 * weapons and save data. The first tests build their own small tables, which shows that units can
 * be made without the shared ones. The rest use a fixture that adds a unit with round numbers to
 * the master data, wrap an owned unit in CharaParam and compare the results. Several tests write
 * to the save data and remove their marks again at the end, an order that new tests should keep.
 */
#include "data/save/save_data.h"
#include "engine/core/json.h"
#include "shell/player/user_data.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_invasion.h"
#include "support/master_data_fixture.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_data.h"
#include "units/master/master_data_holder.h"
#include "units/motion/motion_script_loader.h"
#include "units/params/boost_param_generator.h"
#include "units/params/chara_param.h"
#include "units/params/chara_resource.h"
#include "units/params/chara_utill.h"
#include "units/params/growth_param.h"
#include "units/player/player_data.h"
#include "units/special_effects/special_effect_view_manager.h"
#include "units/weapons/weapon_param.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using testing::ElementsAre;

constexpr int kAwakeningUnit = 9;
// The fixture's row and several JSON literals spell this id out as 900, so they have to change
// together.
constexpr int kTestUnit = 900;

TEST(MasterUnitInfo, LevelsFollowTheCurve) {
    const auto value = MasterUnitInfo::CalcLeveledValue;
    // The arguments are minimum, maximum, curve exponent, level and level cap. Level 25 of 50 is
    // 24/49 of the way: 100 + 900 * 24/49 = 540.8, cut to 540, and with exponent 2 it is 315.9,
    // cut to 315. Exponent 0 gives the maximum even at level 1. A cap of one level leaves no
    // distance to divide by and gives 0, and a result below zero, here about -377, is raised to 0.
    EXPECT_THAT((std::array{value(100, 1000, 1, 1, 50), value(100, 1000, 1, 25, 50), value(100, 1000, 2, 25, 50),
                            value(100, 1000, 0, 1, 50), value(100, 1000, 1, 1, 1), value(100, -500, 1, 40, 50)}),
                ElementsAre(100, 540, 315, 1000, 0, 0));
}

TEST(PlayerUnitInfo, OrdersSerialsHoweverFarApart) {
    const PlayerUnitInfo low(1, 9, 9);
    // The last two serials would break a comparison by a difference narrowed to 32 bits: 3 << 30
    // less 1 would turn negative, and (1 << 32) + 1 less 1 would become 0, which reads as equal.
    for (const int64_t no : {int64_t{2}, int64_t{3} << 30, (int64_t{1} << 32) + 1}) {
        EXPECT_EQ(low.CompareTo(PlayerUnitInfo(no, 1, 1)), -1);
        EXPECT_EQ(PlayerUnitInfo(no, 1, 1).CompareTo(low), 1);
    }
    EXPECT_EQ(low.CompareTo(*low.Clone()), 0);
}

TEST(PlayerUnitInfo, UnitsAreMadeFromTheTablesTheyAreGiven) {
    MasterDataHolder masters;
    MasterUnitInfo row;
    row.id = 77;
    // Row 77 is the only unit in these tables, so 78 below stands for an id without a row.
    masters.masterUnitInfos.Put(row);

    const auto enemy =
        PlayerUnitInfo::CreateEnemyUnit(FromJson<EnemyUnitInfo>(R"({"unitID": 77})"), -5, 3, 12, masters);
    EXPECT_THAT(
        (std::array<int64_t, 5>{enemy->no, enemy->unitId, enemy->level, enemy->equipLevel, enemy->resonanceCount}),
        ElementsAre(-5, 77, 12, 3, UnitInfo::MaxResonance));
    // For an enemy, an id without a row falls back to unit 1 at level 1, whatever level was asked
    // for, and keeps its serial. No row 1 is needed in the tables for that. A preview has no such
    // fallback and throws.
    const auto stranger =
        PlayerUnitInfo::CreateEnemyUnit(FromJson<EnemyUnitInfo>(R"({"unitID": 78})"), -6, 3, 12, masters);
    EXPECT_THAT((std::array<int64_t, 3>{stranger->no, stranger->unitId, stranger->level}), ElementsAre(-6, 1, 1));

    EXPECT_EQ(PlayerUnitInfo::CreatePreviewUnit(77, 4, masters)->level, 4);
    EXPECT_ANY_THROW(PlayerUnitInfo::CreatePreviewUnit(78, 4, masters));
}

TEST(CharaParam, AnEnemyAndItsBodyPartsAreMadeFromTheTablesTheyAreGiven) {
    const auto masters = std::make_shared<MasterDataHolder>();
    MasterUnitInfo row;
    row.id = 77;
    row.resId = 77;
    row.levelMax = 10;
    row.Entangle();
    masters->masterUnitInfos.Put(row);
    MasterUnitResourceInfo look;
    look.id = 77;
    masters->unitResourceInfos.Put(look);
    masters->weaponParams.push_back(std::make_shared<WeaponParam>());
    MasterTable<EnemyUnitInfo> enemies;
    // Only the body part's row goes into the enemy table. The boss is handed over as a row of its
    // own, so its id 500 is never entered here.
    enemies.Put(FromJson<EnemyUnitInfo>(R"({"id": 501, "unitID": 77, "hp": 40})"));
    // The enemy table is passed by address, so it has to outlive the units built from these
    // tables.
    const UnitTables tables{masters, &enemies, std::make_shared<MotionScriptLoader>()};

    const auto boss =
        FromJson<EnemyUnitInfo>(R"({"id": 500, "unitID": 77, "hp": 1234, "bodyPartData": [{"enemyUnitId": 501}]})");
    const CharaParam unit(boss, -3, 2, PartyPosType(1), tables);
    EXPECT_THAT((std::array<int64_t, 3>{unit.charaId(), unit.hp(), unit.id}), ElementsAre(77, 1234, -3));
    EXPECT_EQ(unit.Masters(), masters);
    ASSERT_EQ(unit.bodyPartInfos.size(), 1u);
    EXPECT_EQ(unit.bodyPartInfos[0].charaParam->hp(), 40) << "a part has the numbers of its own row";
    EXPECT_EQ(unit.bodyPartInfos[0].charaParam->Masters(), masters);
    // Part 502 has no enemy row, and the constructor throws instead of building the unit without
    // that part.
    const auto stray = FromJson<EnemyUnitInfo>(R"({"id": 503, "unitID": 77, "bodyPartData": [{"enemyUnitId": 502}]})");
    EXPECT_ANY_THROW(CharaParam(stray, -4, 2, PartyPosType(1), tables)) << "a part without a row in the tables given";
    // Holds only if no shared hub has been created by this point, so everything above must have
    // come from the tables passed in.
    EXPECT_FALSE(HubExists());
}

class CharaParamTest : public MasterDataFixture {
protected:
    /// A unit with round numbers, and the look and weapon of unit 1.
    CharaParamTest() {
        // A copy, so the overlay below leaves row 1 as it was. Fields that the JSON does not name
        // keep unit 1's values, which is where the look and the weapon come from.
        MasterUnitInfo row = *MasterData().GetMasterUnitInfo(1);
        // Hit points and attack reach their maximum at levelMax 11, which makes 100 and 10 a
        // level. Experience runs on its own curve up to level 21.
        FromJson(R"({"id": 900, "levelMax": 11, "curveLevelMax": 21, "hpCurve": {"min": 100, "max": 1100, "curve": 1},
                     "atkCurve": {"min": 10, "max": 110, "curve": 1}, "expCurve": {"min": 0, "max": 4000, "curve": 2}})",
                 row);
        row.Entangle();
        MasterData().masterUnitInfos.Put(row);
    }

    static PlayerUnitInfo::Ptr Owned(int64_t no, int unitId = kTestUnit, int level = 1) {
        return std::make_shared<PlayerUnitInfo>(no, unitId, level);
    }
};

TEST_F(CharaParamTest, ValuesEndAtTheLevelCapAndExperienceAtItsOwn) {
    const CharaParam unit(Owned(7, kTestUnit, 120));
    // Level 120 is cut to 11, where both stats stand at their maximum. Experience is only 10 of 20
    // steps along its curve: 4000 * (10/20)^2 = 1000.
    EXPECT_THAT((std::array<int64_t, 4>{unit.level, unit.hp(), unit.atk(), unit.nextLevelExp}),
                ElementsAre(11, 1100, 110, 1000));
    // At the cap the view shows the figure of the level before, as there is no next level to
    // reach.
    EXPECT_EQ(CharaParam::GetViewNextExp(unit), unit.GenerateCharaParamByLevel(10, 0)->nextLevelExp);
    // The cut applies to the derived unit alone; the owned record keeps the level it came with.
    EXPECT_EQ(unit.unitInfo->level, 120);
    EXPECT_EQ(unit.brd(), unit.weapon.energy());
}

TEST_F(CharaParamTest, AnUnknownUnitBecomesUnitOneWithItsOwnSerialAndLevel) {
    // An owned unit keeps its level 5 in the fallback, unlike an enemy, which drops to level 1.
    const CharaParam unit(Owned(7, 12345, 5));
    EXPECT_THAT((std::array<int64_t, 3>{unit.charaId(), unit.id, unit.level}), ElementsAre(1, 7, 5));
}

TEST_F(CharaParamTest, AnIconsPreviewHoldsWhatTheIconShowsOfTheWholeUnit) {
    // The mark is kept in the save data under the serial, not in the unit, so the test takes it
    // away again at the end.
    SaveData::Get().SetCharaFavorite(7, 1);
    const auto owned = Owned(7, kTestUnit, 120);
    owned->getUtcTime = 1234;
    owned->posInParty = {0, 3};
    const CharaParam whole(owned);
    const auto preview = CharaParam::CreateIconPreview(owned);
    EXPECT_EQ(preview->masterInfo, whole.masterInfo);
    EXPECT_EQ(preview->resourceInfo, whole.resourceInfo);
    EXPECT_EQ(preview->icon(), whole.icon());
    // The preview has to apply the same level cut as the whole unit, so the icon shows 11 and not
    // 120.
    EXPECT_THAT((std::array<int64_t, 6>{preview->id, preview->level, preview->maxLevel, preview->getUtcTime,
                                        preview->IsFavorite(), preview->IsParty()}),
                ElementsAre(7, 11, 11, 1234, true, true));
    EXPECT_TRUE(preview->motionScripts.empty()) << "nothing of the battle is made for it";
    EXPECT_EQ(CharaParam::CreateIconPreview(Owned(8, 12345, 5))->charaId(), 1);
    SaveData::Get().DeleteCharaFavorite(7);
}

TEST_F(CharaParamTest, AStatusUpperOnTheWeaponIsListedButAddsNothing) {
    // Takes the id of the weapon's first attachment and puts a new row under it, so the weapon of
    // unit 1, which the test unit shares, now carries a status upper.
    const int slot = MasterData().GetWeaponParam(1).equipAttachments().at(0).attachmentId;
    MasterData().statusUpperInfos.Put(FromJson<StatusUpperInfo>(R"({"id": 77, "hp": 100, "bent": 30})"));
    const auto row = MasterData().attachmentInfos.Put(
        FromJson<AttachmentInfo>(fmt::format(R"({{"id": {}, "type": 3, "param": 77, "cost": 2}})", slot)));
    const CharaParam unit(Owned(7));
    EXPECT_TRUE(unit.attachmentInfos.at(0)->isStatusUpper());
    // Still the level 1 value of the curve; the 100 hit points of the status upper are not added.
    EXPECT_EQ(unit.hp(), 100);

    const auto stack = std::make_shared<AttachmentData>(row, 3);
    // A stack multiplies by its count: 3 * 100 hit points and 3 * 2 cost.
    EXPECT_THAT((std::array{stack->GetGrowthValue(), stack->TotalCost()}), ElementsAre(300, 6));
    // The detail name gives the bonus of a single piece, while the list sums every piece of every
    // stack: 2 * 3 * 100 = 600 and 2 * 3 * 30 = 180. The list also starts with a space.
    EXPECT_EQ(GrowthParam(*stack).GetDateilName(), "Life Charm HP +100 DEF +30");
    EXPECT_EQ(GrowthParam({stack, stack}).ParseParam(","), " HP +600, DEF +180");
}

TEST_F(CharaParamTest, ACharmIsNamedAfterItsFirstBonusOrAfterAllFour) {
    struct Case {
        const char* row;
        GrowthParam::ParamAttr attr;
        const char* name;
    };
    using enum GrowthParam::ParamAttr;
    // Each bonus above zero sets a flag, so the attack of -5 in row 84 is ignored. The value 9 is
    // Hp and Brd together, and the charm is then named after Hp. Only a row with all four bonuses
    // gets the name of its own.
    for (const auto& [row, attr, name] : std::initializer_list<Case>{
             {R"({"id": 81})", None, ""},
             {R"({"id": 82, "bent": 30})", Brd, "Poise Charm"},
             {R"({"id": 83, "hp": 10, "bent": 30})", GrowthParam::ParamAttr(9), "Life Charm"},
             {R"({"id": 84, "attack": -5, "breakPower": 4})", Bra, "Break Charm"},
             {R"({"id": 85, "hp": 1, "attack": 1, "breakPower": 1, "bent": 1})", AllUpper, "Harbour Charm"}}) {
        const auto upper = MasterData().statusUpperInfos.Put(FromJson<StatusUpperInfo>(row));
        const auto charm = MasterData().attachmentInfos.Put(FromJson<AttachmentInfo>(
            fmt::format(R"({{"id": {}, "type": 3, "param": {}}})", 9000 + upper->id, upper->id)));
        const GrowthParam growth(AttachmentData(charm, 1));
        EXPECT_EQ(growth.Attr(), attr) << row;
        EXPECT_EQ(growth.ParseName(), name) << row;
        // IsAttr asks whether a flag is contained, not whether it is the only one, so it also
        // holds for 9 and AllUpper.
        EXPECT_EQ(GrowthParam::IsAttr(growth.Attr(), Hp), attr == GrowthParam::ParamAttr(9) || attr == AllUpper);
    }
}

TEST_F(CharaParamTest, AnEnemyTakesItsNumbersFromItsRow) {
    const auto row =
        FromJson<EnemyUnitInfo>(R"({"unitID": 900, "enemyRank": 2, "hp": 5000, "atk": 3, "overKillHP": 70})");
    const CharaParam enemy(row, PlayerUnitInfo::CreateEnemySeqNo(2, 4), 0, PartyPosType::SubLeader);
    // The serial packs the first number above the low 16 bits, the second into them, and negates
    // the result: -(2 * 0x10000 + 4). The stats are the row's own, not those of unit 900's curve.
    EXPECT_THAT((std::array<int64_t, 4>{enemy.id, enemy.hp(), enemy.atk(), enemy.overkillHp}),
                ElementsAre(-0x20004, 5000, 3, 70));
    EXPECT_TRUE(enemy.isBoss() && enemy.weapon.IsMaxResonance());
}

TEST_F(CharaParamTest, AnEnemyWithoutAMasterRowStandsInAsUnitOneAtLevelOne) {
    const auto row = FromJson<EnemyUnitInfo>(R"({"unitID": 12345, "hp": 800})");
    const auto unit = PlayerUnitInfo::CreateEnemyUnit(row, -3, 4, 20, MasterData());
    EXPECT_THAT((std::array<int64_t, 5>{unit->no, unit->unitId, unit->level, unit->equipLevel, unit->resonanceCount}),
                ElementsAre(-3, 1, 1, 4, 10000));
    const CharaParam enemy(row, -3, 4, PartyPosType::Left);
    // The fallback changes the unit that is drawn, but the hit points still come from the enemy's
    // row.
    EXPECT_THAT((std::array<int64_t, 3>{enemy.id, enemy.charaId(), enemy.hp()}), ElementsAre(-3, 1, 800));
}

TEST_F(CharaParamTest, ASpecialEffectIsAddedOnlyInItsWard) {
    InvasionHub().specialEffectData->Reload(
        FromJson<std::vector<SpecialEffectArea>>(R"([{"areaNumber": 5, "areaEffect": [{
        "unitId": 900, "expireUtcTime": 2000000000,
        "areaParam": [{"effectType": 1, "paramType": 2, "paramValue": 100}, {"effectType": 3, "paramType": 1, "paramValue": 150}]}]}])"));
    const CharaParam there(Owned(7), EventCategory::QuestEvent, 5);
    // The first effect adds 100 to the attack of 10. The second scales hit points to 150 percent,
    // so 100 becomes 150.
    EXPECT_THAT((std::array<int64_t, 2>{there.hp(), there.atk()}), ElementsAre(150, 110));
    EXPECT_EQ(CharaParam(Owned(7), EventCategory::QuestEvent, 6).atk(), 10);

    CharaParam shown(Owned(7));
    // On a finished unit this fills only the figures for display: the attack used in battle stays
    // 10, and 110 appears as the total with bonus.
    shown.CreateSpecialEffectBonus(EventCategory::QuestEvent, 5);
    EXPECT_THAT((std::array{shown.atk(), shown.dispTotalBonusAtk()}), ElementsAre(10, 110));
}

TEST_F(CharaParamTest, AUnitInUseCannotBeSpent) {
    const auto inDeck = Owned(1);
    inDeck->posInAreaFightParty[4] = 2;
    Player().userData.leaderUnitNo = 2;
    SaveData::Get().SetCharaFavorite(3, 1);
    CharaParam away(Owned(4));
    away.SetUnitState(8, InvasionUnitState::Capture);
    // One unit for each reason: a place in an area fight party, being the leader, a favourite
    // mark, and a capture in an invasion. Unit 5 has none of them and can be chosen. The list
    // copies the units, so the state set on the last one must survive a copy.
    for (const CharaParam& unit : {CharaParam(inDeck), CharaParam(Owned(2)), CharaParam(Owned(3)), away}) {
        EXPECT_TRUE(unit.IsNotSelect()) << unit.id;
    }
    EXPECT_FALSE(CharaParam(Owned(5)).IsNotSelect());
    SaveData::Get().DeleteCharaFavorite(3);
}

TEST_F(CharaParamTest, ResonanceSwapsInEnhancedAttacksAndAMissingScriptIsSkipped) {
    MasterUnitResourceInfo look = *MasterData().GetMasterUnitResourceInfo(1);
    look.attackExMotions = {"gun_attack1", "gun_attack2"};
    look.winMotion = "no_such_script";
    // Put under an id already in the table replaces that row, so unit 900, which shares the look
    // of unit 1, picks up the new motions.
    MasterData().unitResourceInfos.Put(look);
    const auto owned = Owned(7);
    // Enough for the first enhanced attack but not for the second, so the list mixes gun_attack1
    // with blade_attack2.
    owned->resonanceCount = 5999;
    const CharaParam unit(owned);
    // The missing script leaves an entry that is found but empty, so callers have to test it
    // before use.
    EXPECT_FALSE(unit.motionScripts.at(CharaMotion::Win));

    std::vector<std::string> motions;
    unit.GetMotionIds(motions);
    EXPECT_THAT(motions, testing::IsSupersetOf({"gun_attack1", "blade_attack2"}));
    EXPECT_THAT(motions, testing::Not(testing::Contains("blade_attack1")));
}

TEST_F(CharaParamTest, AResourceListNamesEachArchiveOnceAndCoversTheAwakenedForm) {
    const auto unit = std::make_shared<CharaParam>(0, kAwakeningUnit);
    CharaResource portraits;
    // A null entry is skipped and the repeated unit adds nothing. The match is exact and ordered,
    // so the result is also sorted by name. Portrait p0101 belongs to the awakened form.
    portraits.Register(std::vector{unit, CharaParam::Ptr(), unit},
                       CharaResource::Attr::AllPortrait | CharaResource::Attr::WeaponModel);
    EXPECT_THAT(portraits.GetAssetBundles(),
                ElementsAre("sound/vo_high", "texture/chara2d/p0009", "texture/chara2d/p0101"));

    CharaResource all;
    all.Register(unit, CharaResource::Attr::All);
    EXPECT_THAT(all.GetAssetBundles(), testing::IsSupersetOf({"motion/animatorcontroller", "chara/c0101",
                                                              "weapon/w0009", "motion/lash_idle"}));
}

TEST_F(CharaParamTest, NestedGroupsOfAbilitiesFlattenInOrder) {
    // The child named by param comes first, then those in args. Group 1 opens group 2, which
    // yields 40002, and then adds 40001; 0, -1 and 555 add nothing. Row 1 is initialized before
    // row 2 exists, so the children must be looked up when the group is divided.
    for (const char* json : {R"({"id": 1, "kind": 7, "param": "2", "args": [0, -1, 40001, 555]})",
                             R"({"id": 2, "kind": 7, "param": "40002"})"}) {
        auto row = FromJson<AbilityInfo>(json);
        row.Initialize();
        MasterData().abilityInfos.Put(row);
    }
    BoostParamGenerator::Abilities parts;
    BoostParamGenerator::DivideAbilityMinimumUnits(parts, MasterData().GetAbilityInfo(1));
    EXPECT_THAT(parts, ElementsAre(MasterData().GetAbilityInfo(40002), MasterData().GetAbilityInfo(40001)));
}

TEST_F(CharaParamTest, NewMarksLastUntilOpenedAndGoToTheFirstCopyDrawn) {
    // Both serials exceed 32 bits, so a shortened one would not match the stored text.
    const auto first = Owned(5'000'000'001);
    const auto second = Owned(5'000'000'002);
    first->getUtcTime = second->getUtcTime = 77;
    CharaUtill::DeleteKeyFlg();
    EXPECT_FALSE(CharaUtill::IsNewChara(CharaParam(first)));
    // The new mark is tied to the time of receipt, which both copies share; opening is recorded by
    // serial. That is why the second copy is still new after the first was opened, and opening
    // twice stores the serial once.
    SaveData::Get().SetNewUnit(77);

    CharaUtill::OpenNewChara(CharaParam(first));
    CharaUtill::OpenNewChara(CharaParam(first));
    EXPECT_EQ(SaveData::Get().GetNewOpenUnit(), "5000000001");
    EXPECT_TRUE(CharaUtill::IsNewChara(CharaParam(second)));

    // The mark for a draw goes to the first copy of a unit, and the later copy gets none. Opening
    // either copy clears it, as the last check does through the second.
    CharaUtill::GashaNewChara(*first);
    CharaUtill::GashaNewChara(*second);
    EXPECT_TRUE(CharaUtill::IsGashaNewChara(*first));
    EXPECT_FALSE(CharaUtill::IsGashaNewChara(*second));
    CharaUtill::OpenGashaNewChara(*second);
    EXPECT_FALSE(CharaUtill::IsGashaNewChara(*first));
    CharaUtill::DeleteKeyFlg();
}

} // namespace
} // namespace drevan
