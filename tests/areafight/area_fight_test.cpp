/*
 * Checks the area fight's rules from deck editing to the result request, partly against the shared
 * player, battle and fight state and partly on plain values. The fixture gives the player five
 * units and one deck, and its tests read that deck through places, support slots and the marks
 * kept on the units. Tests that need event data fill `state`, call `Apply()`, and only then pick a
 * ward or build a request, since what they check is derived from the applied state. Parties are
 * built afresh from the shared fight data, so a change to the ward or match type shows in the next
 * party. The tests without the fixture cover ranks, flips, map cells, random draws and practice
 * tabs.
 */
#include "api/user_auth_info.h"
#include "areafight/area_fight_data_info.h"
#include "areafight/area_fight_milestone.h"
#include "areafight/deck/area_fight_decks.h"
#include "areafight/deck/area_fight_party_widgets.h"
#include "areafight/lobby/practice/area_fight_practice_match_top.h"
#include "areafight/map/map_info.h"
#include "areafight/master/formation.h"
#include "areafight/match_type.h"
#include "areafight/overlay/area_fight_gauges.h"
#include "areafight/overlay/area_fight_unit_detail.h"
#include "areafight/overlay/legion_colors.h"
#include "areafight/rules/legion.h"
#include "areafight/rules/rnd.h"
#include "areafight/server/area_fight_calls.h"
#include "assets/ondemand/on_demand_list.h"
#include "battle/flow/battle_info.h"
#include "battle/rules/battle_param.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/core/json.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "party/hub/area_fight_deck_call.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_data.h"
#include "units/abilities/ability_info.h"
#include "units/master/area_fight_master_holder.h"
#include "units/master/master_data_holder.h"

#include <set>

namespace drevan {
namespace {

using testing::ElementsAre;
using Pos = PartyPosType;
using Support = SupportPosType;

/// Serials 1 and 2 lead the first two legions; 11 supports the first, and 12 the second.
class AreaFightTest : public EventFixture {
protected:
    // Serials 1 and 3 are two copies of unit 3, which the tests for doubled units rely on, and
    // both supporters are unit 17. The units are set before the deck because the deck names them
    // by serial.
    AreaFightTest() {
        ServerUnitList units;
        for (const auto [no, id] : {std::pair{1, 3}, {2, 2}, {3, 3}, {11, 17}, {12, 17}}) {
            units.push_back(std::make_shared<PlayerUnitInfo>(no, id, 1));
        }
        Player().SetUnitList(units);
        // Each entry is a serial, the server's place, and pairs of supporter and slot. Three parts
        // make no sense on purpose: slot 7 for serial 3, place 9, and serial 77, which is not
        // among the units. The server's places are not the numbers of `PartyPosType`: its place 3
        // is `Left`, whose mark is 2, and its place 2 is `SubLeader`.
        Player().SetAreaFightPartyData({{1, {{1, 1, {{11, 2}}}, {2, 3, {{12, 1}, {3, 7}}}, {3, 9, {}}, {77, 2, {}}}}});
        deck = Player().SelectAreaFightPartyData();
    }

    static PlayerUnitInfo::Ptr Owned(int no) { return Player().GetUnitInfo(no); }
    // Index 0 is the first deck's mark; a unit that stands nowhere in that deck reads 0.
    static int Mark(int no) { return Owned(no)->posInAreaFightParty[0]; }

    // Without a slot this gives the legion's leader. An empty place gives 0, so a test can compare
    // serials without a null check.
    int64_t At(Pos position, Support slot = Support::None) const {
        const auto unit = deck->GetUnitBase(position, slot);
        return unit ? unit->id : 0;
    }

    // Takes in the serial that stands at the place at this moment, so a slot has to be made anew
    // after each change of the deck. The deck number and the other fields keep their defaults.
    SelectPartyUnit Slot(Pos position, Support slot = Support::None) const {
        return {._unitId = At(position, slot), ._partyPosIndex = int(position), ._supportPos = int(slot)};
    }

    std::shared_ptr<AreaFightPartyData> deck;
};

// The position list runs in the server's order, so serial 2 at place 3 is the third number.
// Supporters are written as left and right under the name of their leader's place: 11 in slot 2
// gives [0,11], and 12 in slot 1 gives [12,0]. The senseless entries leave zeros, and never shift
// a neighbour.
TEST_F(AreaFightTest, ADeckGoesBackToTheServerAsItCameLessWhatMadeNoSense) {
    const Request_areaFightParty_saveParty request(1);
    EXPECT_EQ(request.decksJson, R"([{"deckNo":1,"position":[1,0,2,0,0,0]}])");
    EXPECT_EQ(request.deckSupportsJson,
              R"([{"deckNo":1,"unitsNo":{"positionLeader":[0,11],"positionLeft":[12,0],"positionRight":[0,0],)"
              R"("positionSubLeader":[0,0],"positionSubLeft":[0,0],"positionSubRight":[0,0]}}])");
}

TEST_F(AreaFightTest, SwappedUnitsLeaveTheRestInPlaceEvenWithStaleMarks) {
    // The copy has to be taken before the first change, as `IsPartyEdit` compares the two decks at
    // the end of each half of the test.
    const auto before = deck->Clone();
    // A change of places needs two different units of the deck: unit 1 already leads there, and
    // unit 3 is not in the deck at all. Both refusals must leave the deck equal to its copy.
    EXPECT_FALSE(deck->ChangePos(Owned(1), Slot(Pos::Leader)));
    EXPECT_FALSE(deck->ChangePos(Owned(3), Slot(Pos::Leader)));
    EXPECT_FALSE(AreaFightPartyData::IsPartyEdit(*before, *deck));

    // The mark now claims place 5 while the deck still has unit 2 at `Left`. The swap has to find
    // the unit in the deck itself; going by the mark would leave it at `Left` or empty the wrong
    // place.
    Owned(2)->posInAreaFightParty[0] = 5;
    EXPECT_TRUE(deck->ChangePos(Owned(2), Slot(Pos::Leader)));
    // Only the leaders trade places: supporter 11 stays in the right slot of the first legion and
    // now serves unit 2.
    EXPECT_THAT((std::array{At(Pos::Leader), At(Pos::Left), At(Pos::Leader, Support::Right)}), ElementsAre(2, 1, 11));
    // Supporters can be swapped across legions and slots. Unit 12 comes from the left slot of
    // `Left`, so 11 goes there in exchange.
    EXPECT_TRUE(deck->ChangePos(Owned(12), Slot(Pos::Leader, Support::Right)));
    EXPECT_EQ(At(Pos::Left, Support::Left), 11);
    // The stale 5 is gone: the leaders read their new places, 2 for unit 1 and 1 for unit 2.
    // Supporter 11, now in a left slot, reads 1, and 12, now in a right one, reads 2.
    EXPECT_THAT((std::array{Mark(1), Mark(2), Mark(11), Mark(12)}), ElementsAre(2, 1, 1, 2));
    EXPECT_TRUE(AreaFightPartyData::IsPartyEdit(*before, *deck));
}

TEST_F(AreaFightTest, AMovedLeaderLosesItsSupportersButAReplacedOneLeavesThem) {
    // Moving into an empty place takes unit 2 alone. Its old place keeps no supporters, and 12
    // drops out of the deck, which is why its mark is 0 below.
    EXPECT_TRUE(deck->AddEmptyPos(Owned(2), Slot(Pos::SubLeft)));
    EXPECT_EQ(deck->GetSupportSetNum(Pos::Left), 0);
    // Here the newcomer comes from outside the deck, so the place is never given up: 3 takes over
    // supporter 11, and the replaced unit 1 gets mark 0.
    deck->AddUnit(Owned(3), Slot(Pos::Leader));
    EXPECT_EQ(At(Pos::Leader, Support::Right), 11);
    EXPECT_THAT((std::array{Mark(1), Mark(2), Mark(3), Mark(12)}), ElementsAre(0, 5, 1, 0));

    // Serial 1 is the same unit as serial 3, which now leads. It is therefore barred from another
    // place, where the deck would hold the unit twice, but not from `Leader`, where it would
    // replace its own double.
    const AreaFightLeaderParam twin(Owned(1));
    EXPECT_TRUE(deck->IsBlindUnit(Slot(Pos::Right), twin));
    EXPECT_FALSE(deck->IsBlindUnit(Slot(Pos::Leader), twin));
    // Unit 1 has left the deck, so the call is refused; unit 3 leads at that place, so it is
    // accepted, and the deck is no longer valid afterwards.
    EXPECT_FALSE(deck->AllChange(Owned(1), Slot(Pos::Leader)));
    EXPECT_TRUE(deck->AllChange(Owned(3), Slot(Pos::Leader)));
    EXPECT_FALSE(deck->IsValid());
}

TEST_F(AreaFightTest, ACardReadsTheMarksOfItsOwnDeckWhicheverItemObjectShowsIt) {
    // In the second deck unit 3 leads, supported from the right by 12, which supports from the left in the first.
    Player().SetAreaFightPartyData({{1, {{1, 1, {{11, 2}}}, {2, 3, {{12, 1}}}}}, {2, {{3, 1, {{12, 2}}}}}});
    const Ref<AreaFightPartyItem> card = SceneObject::Create("card")->AddComponent<AreaFightPartyItem>();
    // The callback given to the card writes here by reference, and it runs within the select
    // calls, so both taps are present as soon as those return.
    std::vector<SelectPartyUnit> taps;
    // The list's first item object shows the second deck, as a recycled one does after a page turn.
    card->SetData(Player().AreaFightPartyDatas.at(1), 0, PartyMode::AreaFightEdit,
                  AreaFightPartyItem::ViewMode::BaseStatus, [&](SelectPartyUnit tap) { taps.push_back(tap); }, {});
    card->SelectSupportUnit(0, int(Pos::Leader), int(Support::Right));
    card->SelectUnit(0, int(Pos::Leader));
    // An assertion that ends the test, because the lines below index both taps.
    ASSERT_EQ(taps.size(), 2u);
    // The tap carries the deck's own number, 2, and not the item's index, which was given as 0.
    EXPECT_EQ(taps[0]._partyId, 2);
    EXPECT_EQ(taps[0]._unitId, 12);
    EXPECT_EQ(taps[0]._partyPos, int(Pos::Leader));
    // Still a supporter's tap: the first deck's marks would make it the leader's, of a legion 3 does not lead there.
    EXPECT_EQ(taps[0]._supportPos, int(Support::Right));
    EXPECT_EQ(taps[1]._unitId, 3);
    EXPECT_EQ(taps[1]._supportPos, 0);
}

TEST_F(AreaFightTest, WhatAnAnswerHoldsOutsideItsRangesIsLeftOutNeverIndexed) {
    // An opponent's deck as the server sends it, and what is then found at `Leader`: an opponent's serials are the
    // negated places of its units.
    struct Case {
        const char* opponent;
        bool built;
        int legions = 0;
        int64_t leader = 0, left = 0, right = 0;
    };
    // The first two opponents have a user id that is not positive and yield no deck. In the third,
    // places 0, -1 and 7 and support slots 3 and 0 drop out, which leaves one legion with leader
    // -1 and right supporter -2. In the last, unit id 0 counts as nobody: the one legion stands at
    // place 3, and `Leader` is empty.
    const Case cases[] = {
        {R"({"userId":0,"deckUnits":[{"positionId":1,"unitId":3}]})", false},
        {R"({"userId":-4,"deckUnits":[{"positionId":1,"unitId":3}]})", false},
        {R"({"userId":7,"deckUnits":[{"positionId":0,"unitId":3},{"positionId":-1,"unitId":3},)"
         R"({"positionId":7,"unitId":3},{"positionId":1,"unitId":2,"supportUnits":[{"positionId":3,"unitId":17},)"
         R"({"positionId":0,"unitId":17},{"positionId":2,"unitId":17}]}]})",
         true, 1, -1, 0, -2},
        {R"({"userId":7,"deckUnits":[{"positionId":1,"unitId":0},{"positionId":3,"unitId":2}]})", true, 1},
    };
    for (const Case& each : cases) {
        const auto deck = AreaFight::Party::CreateParty(FromJson<AreaFightOpponentMatch>(each.opponent));
        // This must end the test on a mismatch, since a missing deck would be dereferenced below.
        ASSERT_EQ(bool(deck), each.built) << each.opponent;
        if (!deck) {
            continue;
        }
        const auto serial = [&](Support slot) {
            const auto unit = deck->GetUnitBase(Pos::Leader, slot);
            return unit ? unit->id : 0;
        };
        EXPECT_EQ(deck->GetSetNum(), each.legions) << each.opponent;
        EXPECT_EQ(serial(Support::None), each.leader) << each.opponent;
        EXPECT_EQ(serial(Support::Left), each.left) << each.opponent;
        EXPECT_EQ(serial(Support::Right), each.right) << each.opponent;
    }

    // A practice list leaves out an opponent with nobody at the first place; the others keep their place in the answer.
    const auto answer = FromJson<Response_areafight_practicematching>(
        R"({"users":[{"opponent":{"userId":5,"deckUnits":[{"positionId":3,"unitId":2}]}},)"
        R"({"opponent":{"userId":6,"deckUnits":[{"positionId":1,"unitId":2}]}}]})");
    // User 5 has a unit at place 3 only and is left out. User 6 keeps index 1, its place in the
    // answer, although it is now row 0, so a row number must not be used to look up the answer.
    const PracticeMatch::PackedMatchItem rows(PracticeMatchUtility::MatchOpponent::Ranking, answer);
    ASSERT_EQ(rows.Matches.size(), 1u);
    EXPECT_EQ(rows.Matches[0].Index, 1);
    EXPECT_EQ(rows.Matches[0].OpponentData().userId, 6);
}

TEST_F(AreaFightTest, SupportersBringValuesSetBonusesAndTheAbilitiesOfTheFightsOwnWard) {
    // The effect belongs to ward 9 and ends 600 after now, so it is still running throughout the
    // test.
    state.statusEffect = {{9, SpecialEffectDefine::ContentId::AreaFight, {{17, {}, {42008, 5}, 0, Now() + 600}}}};
    Apply();
    // The battle's own ward is set to 9 as a decoy: the first checks below expect no formation, so
    // the abilities must not be taken from this number.
    CurrentBattle().invasionBattleInfo.wardNumber = 9;
    // Builds a new party on each call, so that it sees the current ward and match type. The
    // supporters have to be applied before the values are read: they bring the set bonus, and
    // `leaderHp` is the leader's HP plus that of the right supporter, index 1.
    const auto formations = [] {
        const AreaFightParty legion = AreaFight::Party::CreateParty(true)->GetUnit(Pos::Leader);
        legion.leader->ApplySupporters(legion.supporter);
        EXPECT_EQ(legion.leader->leaderHp(), legion.leader->hp() + legion.supporter[1]->hp());
        EXPECT_THAT(legion.leader->setBonusAbilityInfos, ElementsAre(MasterData().GetAbilityInfo(42002)));
        return legion.leader->GetPossessFormations();
    };
    // An opponent's legion takes its leader's first formation, else the one the fight gives.
    const auto enemyFormation = [] {
        const AreaFightParty legion = AreaFight::Party::CreateParty(true)->GetUnit(Pos::Leader);
        legion.leader->ApplySupporters(legion.supporter);
        return legion.leader->GetEnemyFormation(7);
    };
    EXPECT_THAT(formations(), ElementsAre());
    EXPECT_EQ(enemyFormation(), 7);
    // Now the fight's own ward matches the effect, so formation 4 appears, and the enemy's choice
    // changes from the fallback 7 to 4.
    AreaFightHub().areaFightData->invasionBattleInfo.wardNumber = 9;
    EXPECT_THAT(formations(), ElementsAre(4));
    EXPECT_EQ(enemyFormation(), 4);
    // A practice match ignores the fight's ward, though it is still 9, and goes by the ward
    // selected last. The formation is therefore gone until ward 9 is selected.
    AreaFightHub().areaFightData->matchType = AreaFight::MatchType::Practice;
    EXPECT_THAT(formations(), ElementsAre());
    Invasion().SetLastSelectWard(9);
    EXPECT_THAT(formations(), ElementsAre(4));
}

TEST_F(AreaFightTest, EveryUnitHasRanksAndValuesFallIntoThem) {
    // Runs over the whole unit table, so a unit added without a range fails here with its id in
    // the message.
    for (const auto& unit : MasterData().masterUnitInfos) {
        EXPECT_GT(AreaFightLeaderParam(unit->id).dispRange(), 0) << unit->id;
    }
    using enum AreaFightParamInfo::ParamType;
    const AreaFightMasterHolder& ranks = *AreaFightHub().areaFightMasterHolder;
    // The thresholds are read from the table instead of written down, so the checks survive a
    // change of balance. They still need a rank 3 in both columns and a rank 7 as the last for
    // attack speed.
    const int wait = ranks.GetValue(AttackSpeed, 3);
    const int speed = ranks.GetValue(MoveSpeed, 3);
    const auto rank = [&](auto type, int value) { return ranks.GetParamInfo(type, value).id; };
    // Attack speed is a wait, so a smaller value is a better rank: one above rank 3's threshold is
    // still rank 2, the threshold itself is rank 3, and 0 falls into the last, 7. Movement runs
    // the other way, and a value below the first threshold still gets rank 1.
    EXPECT_THAT((std::array{rank(AttackSpeed, wait + 1), rank(AttackSpeed, wait), rank(AttackSpeed, 0)}),
                ElementsAre(2, 3, 7));
    EXPECT_THAT((std::array{rank(MoveSpeed, 0), rank(MoveSpeed, speed - 1), rank(MoveSpeed, speed)}),
                ElementsAre(1, 2, 3));
    EXPECT_EQ(ranks.ClampParam(AttackSpeed, 0), ranks.GetValue(AttackSpeed, 7));
    // The lookup also gets the default formation ids. Its result is dereferenced at once, so it
    // has to find a formation for this id too.
    EXPECT_EQ(Formation::GetFormationAbilities(*MasterData().Part<FormationTables>().GetFormationInfo(
                                                   12345, BattleDataHub().battleParam->areaFightDefaultFormationIds),
                                               1, MasterData())
                  .size(),
              1u);
}

// No menu is built here: the buff data yields its texts by itself, two for each of the two kinds
// of change.
TEST_F(AreaFightTest, TheMenuHasTheGamesOwnTextsForFixedChangesOfSpeedAndCharge) {
    EXPECT_EQ(AreaFightMenuUnitDetail::BuffData().attackSpeed.size(), 2u);
    EXPECT_EQ(AreaFightMenuUnitDetail::BuffData().skillCharge.size(), 2u);
}

TEST_F(AreaFightTest, AMatchIsResumedFromItsOwnSlotUntilTheSaveIsErased) {
    AreaFightOpponentMatch opponent;
    // This id does not fit into 32 bits, whose largest unsigned value is 4,294,967,295.
    opponent.userId = 900'000'000'001;
    opponent.deckUnits = {{{.positionId = 2, .unitId = 9}, {{.positionId = 2, .unitId = 17}}}};
    // The opponent is applied as a normal match before the record is made, because a practice
    // match keeps no record to resume.
    AreaFightHub().areaFightData->ApplyOpponent(AreaFight::MatchType::Normal, {}, opponent);
    AreaFightMilestone record;
    record.SetAreaFightData(BattleHub().battleInfo, AreaFightHub().areaFightData, "token", "hash");
    record.Save(SaveData::kSlotInfo, 3);

    AreaFightMilestone loaded = AreaFightMilestone::Load(SaveData::kSlotInfo).value();
    EXPECT_TRUE(loaded.IsValid());
    // The party is built from the shared fight data, so the loaded data is put there first; the
    // supporter found below then comes from the save. Server place 2 is `SubLeader`, and support
    // slot 2 is `Right`.
    AreaFightHub().areaFightData = loaded.areaFightDataInfo;
    EXPECT_EQ(AreaFight::Party::CreateParty(false)->GetUnitCharaID(Pos::SubLeader, Support::Right), 17);
    // The limit itself is already too many: a record whose count has reached `MAX_USAGE` can't be
    // resumed.
    loaded.usageCount = AreaFightMilestone::MAX_USAGE;
    EXPECT_FALSE(loaded.IsValid());

    // Stored text that is not a record must give an empty result and not an exception, since the
    // save lies outside the program's control. The texts are written under slot 5's own key, apart
    // from the good record above.
    for (const char* damaged : {"", "%%%", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        Preferences::SetString(AreaFightMilestone::CreateKey(5), damaged);
        EXPECT_FALSE(AreaFightMilestone::Load(5)) << damaged;
    }
    SaveData::Get().Delete();
    EXPECT_FALSE(AreaFightMilestone::IsExist(SaveData::kSlotInfo));
}

TEST_F(AreaFightTest, TheFightsSceneWaitsForItsStagesPictureAndGrid) {
    auto background = std::make_shared<AreaFight::MapBgInfo>();
    // The ids become parts of the bundle names, padded to different widths: picture 3 is
    // `afbg0003` with four digits, and grid 1 is `mapgrid01` with two. The stage has to be set
    // before the list is asked for, as the list is made from it.
    background->m_MapBgId = 3;
    background->m_MapGridId = 1;
    AreaFightHub().areaFightData->mapBgInfo = background;
    const auto list = OnDemand::ListOf(SceneNames::AreaFightMain);
    ASSERT_TRUE(list);
    // A superset, because the scene may wait for other bundles as well.
    EXPECT_THAT(list->GetAssetBundleLists()->GetAssetBundles(),
                testing::IsSupersetOf({"texture/areafightbg/afbg0003", "texture/areafightmapgrid/mapgrid01"}));
}

TEST_F(AreaFightTest, RequestsNameTheOpenFightOfTheSelectedWard) {
    // An open fight that the ward does not name, and a closed one that it does, go by.
    state.areaFightQuests = {
        std::make_shared<AreaFightData>(AreaFightData{.areaFightId = 5, .stageId = 4, .expireUtcTime = Now() + 600}),
        std::make_shared<AreaFightData>(AreaFightData{.areaFightId = 7, .stageId = 2}),
        std::make_shared<AreaFightData>(AreaFightData{.areaFightId = 7, .stageId = 3, .expireUtcTime = Now() + 600})};
    // Ward 10: the sandbox's own legion battle stands in 9 and 14.
    Place(10, EventCategory::AreaFight, 7);
    Apply();
    Invasion().SetLastSelectWard(10);
    // Building the request also selects the fight: ward 10 names fight 7, and of the two entries
    // with that id only the one with stage 3 is still open. The shared fight data then holds that
    // stage, as checked below. With no opponent chosen, the user id goes out as 0.
    const auto fields = ApiAdapter::ConvertClassToDictionary(
        Request_areafight_practicestartbattle(PracticeMatchUtility::MatchOpponent::Ranking));
    using testing::Pair;
    EXPECT_THAT(fields,
                testing::IsSupersetOf({Pair("areaFightId", "7"), Pair("areaNumber", "10"), Pair("category", "2"),
                                       Pair("invasionId", "3"), Pair("opponentUserId", "0")}));
    EXPECT_EQ(AreaFightHub().areaFightData->stageId, 3);
    EXPECT_EQ(AreaFightHub().areaFightData->CurrentAreaFightId(), 7);
    // The code is the hash of the fight's id, the third argument and the hash text joined without
    // separators: 7, 0 and "h" make "70h". The first argument and the token take no part in it.
    EXPECT_EQ(Request_areafight_result(3, 7, 0, "h", "token", {}).resultCode, QvApi::GetSHA256String("70h"));
}

// The side label names the player's side in its colour while a schedule runs, and hides in its preparation, between
// schedules and for a player of no side.
TEST_F(AreaFightTest, TheSideLabelShowsOnlyTheSideOfARunningSchedule) {
    const Ref<AreaFightAffiliationUI> label = Make<AreaFightAffiliationUI>("areafight/overlay/area_fight_ui");
    struct Case {
        InvasionStatus status;
        InvasionSide force;
        const char* key;
    };
    // A null key means a hidden label. The cases without a running schedule keep a valid side, and
    // the one without a side keeps a running schedule, so each condition is shown to hide the
    // label by itself.
    for (const auto& [status, force, key] : {Case{InvasionStatus::Enable, InvasionSide::Human, "HO_INV_COM_15"},
                                             Case{InvasionStatus::Enable, InvasionSide::Drevan, "HO_INV_COM_14"},
                                             Case{InvasionStatus::Preparation, InvasionSide::Human, nullptr},
                                             Case{InvasionStatus::Disable, InvasionSide::Human, nullptr},
                                             Case{InvasionStatus::Enable, InvasionSide::None, nullptr}}) {
        state.invasionSchedule.front().status = status;
        state.user.forceType = force;
        Apply();
        // Asking for the label is not enough to show it: the call looks at the applied state and
        // may hide the object instead. It is repeated for each case, after `Apply()`.
        label->SetActive(true);
        EXPECT_EQ(label->object().active(), key != nullptr) << int(status) << " " << int(force);
        if (key) {
            EXPECT_EQ(label->object().GetComponentInTree<Text>()->text(),
                      fmt::format("{}:{}", GetLocalizedString("HO_INV_COM_36"), GetLocalizedString(key)));
            EXPECT_EQ(label->object().GetComponent<Image>()->color(),
                      force == InvasionSide::Human ? AreaFight::Common::COLOR_HUMAN : AreaFight::Common::COLOR_DREVAN);
        }
    }
    label->SetActive(false);
    EXPECT_FALSE(label->object().active());
}

// A new record stands on the first map with no opponent; only a normal match keeps a record to resume, and leaving
// the opponent's choice forgets a practice rival.
TEST(AreaFightDataInfo, ANewRecordHasNoOpponentAndOnlyANormalMatchKeepsAResumeRecord) {
    AreaFightDataInfo record;
    EXPECT_EQ(record.stageId, 1);
    EXPECT_EQ(record.opponentUserId(), 0);
    EXPECT_TRUE(record.IsEnableMilestone());
    AreaFightOpponentMatch rival;
    rival.userId = 42;
    record.ApplyOpponent(AreaFight::MatchType::Practice, PracticeMatchUtility::MatchOpponent::Friend, rival);
    EXPECT_EQ(record.opponentUserId(), 42);
    EXPECT_FALSE(record.IsEnableMilestone());
    // Resetting clears the rival and also brings the match type back to one that keeps a record;
    // otherwise the last check would still fail.
    record.ResetOpponent();
    EXPECT_EQ(record.opponentUserId(), 0);
    EXPECT_TRUE(record.IsEnableMilestone());
}

// A value has the last rank whose threshold it reaches: the waits fall from rank to rank, the other values rise.
TEST(AreaFightMasterHolder, AValueFallsIntoTheLastRankItReachesAndIsClampedToTheRanks) {
    AreaFightMasterHolder ranks;
    // Without rows there are no limits to clamp to, so the value comes back unchanged.
    EXPECT_EQ(ranks.ClampParam(AreaFightParamInfo::ParamType::AttackRange, 12), 12) << "before the table";
    std::vector<AreaFightParamInfo> rows(3);
    // The three ranks get waits of 60, 50 and 40, speeds of 10, 20 and 30, and ranges of 1, 5 and
    // 9.
    for (int i = 0; i < 3; ++i) {
        rows[size_t(i)].id = i + 1;
        rows[size_t(i)].param = {.AttackSpeed = 60 - 10 * i, .MoveSpeed = 10 + 10 * i, .AttackRange = 1 + 4 * i};
    }
    ranks.SetParamInfos(rows);
    const auto moveRank = [&](int value) { return ranks.GetParamInfoMoveSpeed(value).id; };
    const auto waitRank = [&](int value) { return ranks.GetParamInfoAttackSpeed(value).id; };
    // Speed 19 has not reached 20 and stays in rank 1, while 35 is past the last threshold and
    // stays in rank 3. For waits, 51 is still rank 1 and 50 is rank 2. A value short of the first
    // threshold, speed 5 or wait 70, gets rank 1 and never none.
    EXPECT_THAT((std::array{moveRank(5), moveRank(19), moveRank(20), moveRank(35)}), ElementsAre(1, 1, 2, 3));
    EXPECT_THAT((std::array{waitRank(70), waitRank(51), waitRank(50), waitRank(30)}), ElementsAre(1, 1, 2, 3));
    EXPECT_EQ(ranks.ClampParam(AreaFightParamInfo::ParamType::AttackRange, 12), 9);
    EXPECT_EQ(ranks.ClampParam(AreaFightParamInfo::ParamType::AttackRange, 0), 1);
    // The waits fall, so their upper limit comes from the first rank and not from the last: 70
    // becomes 60.
    EXPECT_EQ(ranks.ClampParam(AreaFightParamInfo::ParamType::AttackSpeed, 70), 60);
    EXPECT_EQ(ranks.GetAreaFightMoveSpeed(2), 20);
    // An unknown rank can be asked for in two ways: the row lookup gives an empty result, whereas
    // the value getter throws.
    EXPECT_FALSE(ranks.GetAreaFightParamInfo(4));
    EXPECT_THROW(ranks.GetAreaFightMoveSpeed(4), std::out_of_range);
}

TEST(Formation, FlipsAboutItsFirstPlaceOrTheWholeArea) {
    using enum Formation::FlipType;
    using Flip = Formation::Places (*)(Formation::Places, IVector2);
    // The first place is the pivot of the axis flips, so the order matters. It also carries an
    // ability, to show that abilities travel with their place.
    const Formation::Places places = {{2, 1, {7}}, {4, 3}};
    struct Case {
        const char* name;
        // A plain function pointer with this exact signature, so that it names the form of
        // `FlipXY` that takes a point; lambdas without captures convert to it.
        Flip flip;
        IVector2 point, first, second;
    };
    // An axis flip mirrors the offset from the first place and adds the point: in rows, y = 3
    // becomes 0 + 1 - 3 = -2, and x stays 4. The flip of the area subtracts each place from the
    // point itself: (9, 12) - (4, 3) = (5, 9). `None` and `Max` change nothing and ignore the
    // point.
    const Case cases[] = {
        {"rows", Formation::FlipXAxis, {}, {2, 0}, {4, -2}},
        {"columns", Formation::FlipYAxis, {}, {0, 1}, {-2, 3}},
        {"both", Formation::FlipXY, {}, {0, 0}, {-2, -2}},
        {"both, moved", Formation::FlipXY, {9, 12}, {9, 12}, {7, 10}},
        {"the area",
         [](auto p, IVector2 point) { return Formation::Flip(std::move(p), Area, point); },
         {9, 12},
         {7, 11},
         {5, 9}},
        {"none",
         [](auto p, IVector2 point) { return Formation::Flip(std::move(p), None, point); },
         {9, 12},
         {2, 1},
         {4, 3}},
        {"past the kinds",
         [](auto p, IVector2 point) { return Formation::Flip(std::move(p), Max, point); },
         {9, 12},
         {2, 1},
         {4, 3}},
    };
    for (const Case& each : cases) {
        const Formation::Places flipped = each.flip(places, each.point);
        EXPECT_EQ(flipped[0].ToIntPosition(), each.first) << each.name;
        EXPECT_EQ(flipped[1].ToIntPosition(), each.second) << each.name;
        EXPECT_THAT(flipped[0].abilityIds, ElementsAre(7)) << each.name;
    }
    // The flips work on a copy, so the places passed in must be as they were after all the cases.
    EXPECT_EQ(places[1].ToIntPosition(), IVector2(4, 3));

    // The far corner of a 10 by 13 grid is the point of the opponent's flip.
    const std::array<std::array<int, 13>, 10> grid{};
    // The grid's outer array is x and its inner one y, so its far corner is (9, 12), and the
    // second place lands at (9 + 2 - 4, 12 + 1 - 3) = (7, 10).
    EXPECT_EQ(Formation::FlipXY(places, grid)[1].ToIntPosition(), IVector2(7, 10));

    EXPECT_EQ(Formation::GetDefaultRotation(None), 0x4000);
    EXPECT_EQ(Formation::GetDefaultRotation(XAxis), 0x4000);
    EXPECT_EQ(Formation::GetDefaultRotation(YAxis), 0xC000);
    EXPECT_EQ(Formation::GetDefaultRotation(Area), 0xC000);
    // `Max` turns like the flips of `YAxis` and `Area` here, although `Flip` itself treats it like
    // `None`.
    EXPECT_EQ(Formation::GetDefaultRotation(Max), 0xC000);
}

TEST(AreaFightMap, CellsLeftOfTheFieldAreNegative) {
    // Cells are found by rounding down, not towards zero: -0.5 would otherwise land in column 0
    // and pass for a cell of the field.
    EXPECT_EQ(AreaFight::Global::Map::ToIntPosition({-0.5f, 961.9f}), IVector2(-1, 12));
    AreaFight::MapBgInfo stage;
    // Both views must take the indices in the same order; a transposed copy would hold the value
    // at [3][7].
    stage.m_Attr(7, 3) = 1;
    EXPECT_EQ(stage.m_Attr.ToArray()[7][3], 1);
}

TEST(AreaFightRnd, TheFirstFourBytesOfTheHashDecideTheFight) {
    using namespace AreaFight;
    // The first character is the lowest byte: a, b and c are 0x61, 0x62 and 0x63, and the missing
    // fourth byte counts as 0.
    EXPECT_EQ(Rnd::GenerateSeed("abc"), 0x636261u);
    EXPECT_EQ(Rnd::GenerateSeed(""), 0u);
    Rnd::SetRandomSeed(7u);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        // The upper bound of whole numbers is left out, so 1 to 101 gives 1 to 100, and 5 to 6 can
        // only give 5. The seed is fixed, so these 3000 draws are the same on each run.
        seen.insert(Rnd::Range(1, 101));
        EXPECT_EQ(Rnd::Range(5, 6), 5);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 100);
    const uint64_t before = Rnd::DrawCount();
    // A draw with only one possible result still uses up a number. Skipping it would shift all
    // later draws of the fight.
    Rnd::Range(2.0f, 2.0f);
    EXPECT_EQ(Rnd::DrawCount() - before, 1u) << "equal bounds draw all the same";
    // The two hashes differ only after their first four bytes, "hash", so they give the same seed
    // and the same first draw.
    Rnd::SetRandomSeed("hash-one");
    const int first = Rnd::Range(0, 1'000'000);
    Rnd::SetRandomSeed("hash-two");
    EXPECT_EQ(Rnd::Range(0, 1'000'000), first);
}

// The practice page keeps each tab's rows under the tab: a tab is equal only to itself, and hashes to its number.
TEST(PracticeMatchTabs, ATabIsItsOwnKeyAndHashesToItsNumber) {
    using PracticeMatchUtility::MatchOpponent;
    // One object serves as both equality and hash, told apart by the number of arguments, as a
    // hashed container needs them.
    const PracticeMatchUtility::MatchOpponentComparer comparer;
    const struct {
        MatchOpponent a, b;
        bool equal;
    } cases[] = {
        {MatchOpponent::Standard, MatchOpponent::Standard, true},
        {MatchOpponent::Friend, MatchOpponent::Friend, true},
        {MatchOpponent::Ranking, MatchOpponent::Ranking, true},
        {MatchOpponent::Standard, MatchOpponent::Friend, false},
        {MatchOpponent::Friend, MatchOpponent::Ranking, false},
        {MatchOpponent::Ranking, MatchOpponent::Standard, false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(comparer(a, b), equal) << int(a) << " " << int(b);
    }
    // Equal keys must have equal hashes; taking the tab's number also gives different tabs
    // different hashes.
    for (const MatchOpponent tab : {MatchOpponent::Standard, MatchOpponent::Friend, MatchOpponent::Ranking}) {
        EXPECT_EQ(comparer(tab), std::size_t(int(tab)));
    }
}

} // namespace
} // namespace drevan
