/*
 * Checks the invasion model against the sandbox server's answers. Most tests edit state, which is
 * the server's side, and call Apply to bring it into the model; the edit does not show in
 * Invasion() or Ward() before that. Others send real calls and then use Initialize or Refresh, or
 * hand log entries and pop-ups straight to the model. The last two tests need no server and check
 * the rounding of shares and the stepping through a list of wards.
 */
#include "assets/sound/sound_ids.h"
#include "battle/flow/battle_info.h"
#include "invasion/boosts/boost_data.h"
#include "invasion/cinematics/activity.h"
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/invasion_periods.h"
#include "invasion/model/ward_controller.h"
#include "invasion/server/invasion_calls.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_invasion.h"
#include "story/quests/quest_calls.h"
#include "units/params/chara_param.h"
#include "units/special_effects/special_effect_view_manager.h"

namespace drevan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using InvasionTest = EventFixture;
using enum InvasionSide;

// Keeps the order of the list, so ElementsAre checks which wards came back and also how they were
// sorted.
std::vector<int> Numbers(const WardList& wards) {
    std::vector<int> numbers;
    for (const auto& ward : wards) {
        numbers.push_back(ward->wardNumber);
    }
    return numbers;
}

TEST_F(InvasionTest, LoginBringsARunningInvasion) {
    const InvasionInfo& invasion = Invasion();
    EXPECT_EQ(invasion.GetBgmId(), BgmId::BGM_INV_HUMAN);
    EXPECT_TRUE(invasion.IsWarStatusEnable());
    // Of the 23 wards, 23 - 3 - 2 = 18 are left.
    EXPECT_EQ(invasion.GetOrderWard().size(), 18u)
        << "the PvP season's three wards and the legion battle's two take no orders";
    EXPECT_GT(invasion.GetAllWardCondition().drevanPoint, 0u);
    EXPECT_THAT(Numbers(invasion.SearchWardData(EventCategory::QuestEvent, 901, false)), ElementsAre(4));
    EXPECT_TRUE(invasion.IsOpenRaid()) << "the sandbox's two raid bosses";
    EXPECT_TRUE(invasion.IsOpenPVP()) << "the sandbox's season";
    EXPECT_TRUE(invasion.IsOpenAreaFight()) << "the sandbox's legion battle";
    EXPECT_EQ(invasion.GetInvasionBonus().size(), size_t(invasion.GetBonusLevel()));
    for (const auto& ward : invasion.GetOrderWard()) {
        EXPECT_GT(invasion.GetDispatchCount(*ward), 0) << ward->wardNumber;
    }

    server.Command("side drevan");
    // The command changes the server's side, and the model learns of it from a new login answer.
    // The reference taken at the start then reads the new side, so Initialize refills the same
    // object in place.
    Invasion().Initialize(Await(QvApi::Call_login_invasion, QvApi::Create_login_invasion())->invasionInfo);
    EXPECT_EQ(invasion.GetEnemyAffiliation(), Human);

    Await(QvApi::Call_invasion_tutorial_finish, QvApi::Create_invasion_tutorial_finish({48, 7}));
    // Compared as a superset, so neither the order of the ids nor others that the server already
    // holds matter.
    EXPECT_THAT(Await(QvApi::Call_invasion_tutorial_getFinish)->descriptionIds, testing::IsSupersetOf({7, 48}));
}

TEST_F(InvasionTest, AnEventQuestIsFoughtInItsWardAndWinsPointsThere) {
    BattleInfo& battle = CurrentBattle();
    battle.questCategory = QuestType::Event;
    battle.questGroupId = 901;
    battle.questId = 9011;
    // Ward 4 is where quest group 901 is placed at login. It is selected before the quest starts,
    // and the battle is expected to carry its number.
    Invasion().SetLastSelectWard(4);
    const uint64_t before = Ward(4).condition.humanPoint;

    const auto start =
        Await(QvApi::Call_quest_sneak, Request_quest_Sneak(Await(QvApi::Call_quest_tokenCreate)->questToken));
    BattleStartHub().ApplyInvasionEffectBattle(*start);
    EXPECT_EQ(battle.invasionBattleInfo.wardNumber, 4);

    // The start's hash ties the calls together: the clear token is created for it, and the clear
    // request repeats it beside that token. The start must therefore be awaited first.
    Request_quest_clear clear;
    clear.hash = start->hash;
    clear.questToken = Await(QvApi::Call_quest_token_create, {QuestTokenType::Clear, start->hash})->questToken;
    clear.dropResult = clear.clearTrophyList = clear.updateAchieveList = "[]";
    const uint64_t gain = Await(QvApi::Call_quest_clear, clear)->gainInvasionPoint;
    // The gain comes with the answer to the clear, but the ward's points and the player's own are
    // compared after the model has been refreshed.
    Refresh();
    EXPECT_GT(gain, 0u);
    EXPECT_EQ(Ward(4).condition.humanPoint, before + gain);
    EXPECT_EQ(Invasion().invasionPoint, gain);
}

TEST_F(InvasionTest, WardsThatTheServerLeavesOutAreClosedAndStrangeOnesDropped) {
    // Areas 24 and 0 lie just past the two ends of the range 1 to 23 and are dropped. Wards that
    // are left out still count towards the 23, but as closed ones, so the open list holds ward 3
    // alone.
    state.warStatus.area = {{.areaNumber = 24}, {.areaNumber = 3}, {.areaNumber = 0}};
    Apply();
    EXPECT_EQ(Invasion().GetWardCount(true), 23);
    EXPECT_THAT(Numbers(Invasion().GetWardDatas(false, false)), ElementsAre(3));
    EXPECT_EQ(Invasion().GetAllWardCondition().GetInvasionPercent(), 50);
    EXPECT_EQ(Ward(7).GetMapSituation(Human), WardData::MapSituation::Close);
    EXPECT_TRUE(Ward(7).IsFreeSpace());
    EXPECT_FALSE(Ward(7).IsOrderReady());
    EXPECT_FALSE(Invasion().GetWardData(23));
}

TEST_F(InvasionTest, RaidsPushOtherContentsAside) {
    using enum EventCategory;
    // Cleared first, so the contents of the wards below come from what is placed here and not from
    // the sandbox's own events.
    state.events.clear();
    Place(1, PvPEvent, 5, Drevan);
    Place(2, QuestEvent, 901), Place(2, RaidEvent, 7, Drevan);
    Place(3, PvPEvent, 5), Place(3, RaidEvent, 8, Human), Place(3, RaidEvent, 7, Drevan);
    Place(4, PvPEvent, 5), Place(4, RaidEvent, 8, Human);
    Place(5, QuestEvent, 555);
    Apply();

    const auto contents = [](int number) {
        return std::pair(Ward(number).openEventType, Ward(number).subOpenEventType);
    };
    // The player is on the human side, so a PvP event placed for Drevan opens nothing in ward 1.
    EXPECT_EQ(contents(1), std::pair(EventCategory::None, EventCategory::None));
    EXPECT_EQ(contents(2), std::pair(QuestEvent, RaidEvent));
    // Three events compete for two places. The human side's raid 8 takes the first and Drevan's
    // raid 7 the second, so the PvP event drops out. Ward 4 has one raid, and there the PvP event
    // keeps the second place.
    EXPECT_EQ(contents(3), std::pair(RaidEvent, RaidEvent));
    EXPECT_THAT(Ward(3).subEventId, ElementsAre(7));
    EXPECT_EQ(contents(4), std::pair(RaidEvent, PvPEvent));
    EXPECT_EQ(contents(5), contents(1));
    // The search with true finds the PvP event in second place in ward 4, while GetPvPWardDatas
    // does not return that ward.
    EXPECT_THAT(Numbers(Invasion().SearchWardData(PvPEvent, 5, true)), ElementsAre(4));
    EXPECT_THAT(Invasion().GetPvPWardDatas(5), IsEmpty());
}

TEST_F(InvasionTest, EachSidesBestWardIsWhereItTrailsLeast) {
    state.user.forceType = Drevan;
    state.warStatus.condition.clear();
    for (const auto [ward, drevan, human] : {std::array{1, 100, 90}, {2, 100, 95}, {3, 80, 120}, {5, 200, 195}}) {
        const auto status = drevan > human ? WardStatus::Superiority : WardStatus::Inferiority;
        state.warStatus.condition.push_back({ward, Drevan, uint64_t(drevan), status});
        state.warStatus.condition.push_back({ward, Human, uint64_t(human)});
    }
    Apply();
    // The human side trails by 10 points in ward 1 and by 5 in wards 2 and 5. The measure is
    // points and not share, since by share ward 5 would win with 195 of 395; the tie goes to ward
    // 2.
    EXPECT_EQ(Invasion().HumanBestWardNumber, 2);
    // The player is Drevan here, and ward 3 is the one ward where that side trails, by 40.
    EXPECT_EQ(Invasion().GetBestWardNumber(), 3);
    // Here drevanPoint counts wards and not points: Drevan leads in 1, 2 and 5.
    EXPECT_EQ(Invasion().GetWardSituationCond().drevanPoint, 3u);
    EXPECT_EQ(Ward(3).GetMapSituation(Drevan), WardData::MapSituation::Human);
}

TEST_F(InvasionTest, OrdersMarkUnitsAndSortWardsEvenAfterTheUnitsAreReplaced) {
    using enum InvasionUnitState;
    // Ward 1's order has ten minutes to run, ward 2's ended a second ago, and ward 3 has a captive
    // whose time has just passed. Unit 987'654 is dropped, so ward 1 counts one dispatched unit of
    // the two listed.
    state.orders[0].endUtcTime = Now() + 600;
    state.orders[0].unitList = {{1}, {987'654}};
    state.orders[0].jailedUnitList = {{2, Now() + 600}};
    state.orders[1].endUtcTime = Now() - 1;
    state.orders[2].jailedUnitList = {{3, Now() - 1}};
    Apply();
    // Apply has already marked the units when a fresh list replaces them, so the marks read below
    // must have been carried over to the new list.
    Player().SetUnitList(Await(QvApi::Call_login_home)->units.value());

    EXPECT_EQ(Player().GetCharaParam(1)->GetUnitState(), Dispatch);
    // Unit 3's time is over, yet it stays marked as captured in ward 3, while the ward itself no
    // longer matches the Capture filter below.
    EXPECT_EQ(Player().GetCharaParam(3)->GetUnitState(), Capture);
    EXPECT_EQ(Player().GetCharaParam(3)->GetUnitTargetArea(), 3);
    EXPECT_EQ(Ward(1).dispatchStatus.dispatchUnits.size(), 1u);
    EXPECT_THAT(Numbers(Invasion().GetWardDatas(Dispatch | Capture)), ElementsAre(1));
    EXPECT_THAT(Numbers(Invasion().GetWardDatas(FinishDipatch)), ElementsAre(2));
    // The 18 wards of the login less the three that have orders here.
    EXPECT_EQ(Invasion().GetOrderWard().size(), 15u);

    Refresh();
    EXPECT_EQ(Player().GetCharaParam(1)->GetUnitState(), InvasionUnitState::None);
}

TEST_F(InvasionTest, BetweenEventsTheLastOneIsRankedAndNothingIsReplayed) {
    state.invasionPastSchedule = {{.invasionId = 1, .releaseUtcTime = 100}, {.invasionId = 2, .releaseUtcTime = 200}};
    Apply();
    EXPECT_EQ(Invasion().targetRankingInvasionId, state.user.invasionId);
    EXPECT_EQ(Invasion().invasionHistory.size(), 2u);

    state.invasionSchedule[0].status = InvasionStatus::Preparation;
    Apply();
    // With the current invasion only in preparation, the ranking falls to the past one released
    // last, number 2 at 200, and the history shrinks from two to one.
    EXPECT_EQ(Invasion().targetRankingInvasionId, 2);
    EXPECT_EQ(Invasion().invasionHistory.size(), 1u);
    EXPECT_EQ(Invasion().GetBgmId(), BgmId::BGM_HOM_01);
    Invasion().UpdateActivity({{"news", 10}});
    EXPECT_THAT(Invasion().UpdateActivityText(), IsEmpty());
}

TEST_F(InvasionTest, TheWarPeriodRunsThirtySecondsPastItsEndBothEndsIncluded) {
    const int now = Now();
    // Each row sits on a boundary: an end 30 seconds back is still open and one 31 back is shut; a
    // start in this very second is open and one a second ahead is shut.
    for (const auto& [release, expire, open] :
         {std::tuple{now - 100, now - 30, true}, std::tuple{now - 100, now - 31, false},
          std::tuple{now, now + 10, true}, std::tuple{now + 1, now + 10, false}}) {
        InvasionWarStatus war;
        war.SetTime(release, expire);
        EXPECT_EQ(war.IsEnable(), open) << release - now << ".." << expire - now;
    }
}

TEST_F(InvasionTest, TheLogKeepsWhatIsNewAndPlaysItByKind) {
    const auto entry = [](int time, int mainId) { return InvResActivity{"x", time, InvResActivityParam{mainId}}; };
    // One entry below has time 5 as well and is not played, so an entry must be newer than the
    // stamp and not merely equal to it.
    IPV::Activity::UpdateActivityStamp(5);
    Invasion().UpdateActivity(
        {entry(11, 100), entry(10, 100), entry(20, 200), entry(30, 300), entry(40, 400), entry(5, 400), {"line", 7}});
    // The entry without a parameter comes out as text; those with one come out as the nodes played
    // below.
    EXPECT_THAT(Invasion().UpdateActivityText(), ElementsAre("line"));

    std::vector<int> played;
    for (const auto& node : Invasion().UpdateActivityPV()) {
        played.push_back(node->dateUtcTime);
        Invasion().KickedTimeStamp(*node);
    }
    // Higher kinds play first, 400 down to 100, and within kind 100 the older entry leads, so 10
    // comes before 11.
    EXPECT_THAT(played, ElementsAre(40, 30, 20, 10, 11));
    EXPECT_THAT(Invasion().UpdateActivityPV(), IsEmpty());
    // The last node stamped was the one at 11, but the next login asks from 40: the stamp keeps
    // the latest time and does not go back.
    EXPECT_EQ(QvApi::Create_login_invasion().requestUtcTime, 40);
    EXPECT_EQ(IPV::Activity::TryGetPVID(100, 4), 102);
    EXPECT_EQ(IPV::Activity::TryGetPVID(200, 2), std::nullopt);
}

TEST_F(InvasionTest, PopUpsWaitForTheirTimeAndCannotLeaveTheirFolder) {
    const int never = TimeManager::PermanentTime;
    // The first entry starts at the permanent time, so it is still waiting. A bare ".." has
    // nothing to escape and would name the parent folder, so it is passed over. In "../b?c" the
    // slash becomes %2F and the question mark %3F, which keeps it a single name.
    Invasion().UpdatePopup(
        {{"later", "a", 0, never, never}, {"up", "..", 0, 0, never}, {"now", "../b?c", 0, 0, never}});
    EXPECT_EQ(Invasion().GetPopup()->hash, "..%2Fb%3Fc");
    // A pop-up is handed out once, so the second ask finds none.
    EXPECT_FALSE(Invasion().GetPopup());
}

TEST_F(InvasionTest, BoostsAreFoundByCategoryAndUnknownOnesDoNoHarm) {
    state.itemEffects = {{BoostCategory::Raid, 43007, 1, 0}, {BoostCategory::Pvp, 1, 2, 0}};
    Apply();
    EXPECT_TRUE(Invasion().IsUseBoostSoulInfinity(BoostCategory::Raid));
    EXPECT_FALSE(Invasion().IsUseBoostSoulInfinity(BoostCategory::Pvp));
    // Two effects are in force, but the unknown one adds no ability. GetUsedBoostData still
    // returns data for it.
    EXPECT_EQ(Invasion().GetBoostAbility().size(), 1u);
    EXPECT_EQ(Invasion().GetUsedBoostData(2)->GetNameTag(), "");

    const auto recall = Invasion().GetSpecialBoostItemData(BoostType::ForceReturn);
    EXPECT_EQ(recall->GetNameTag(), "HO_TAC_NAM_01");
    EXPECT_EQ(InvasionInfo::GetItemPossessCount(recall->costItem.at(0), false), 50);
}

TEST_F(InvasionTest, AWardsSpecialEffectHidesTheCitysWhileItLasts) {
    using namespace SpecialEffectDefine;
    const auto target = [](int unit, int percent, int end) {
        return SpecialEffectAreaTarget{unit, {{CalcType::Mul, ParamType::Atk, percent}}, {}, 0, end};
    };
    const int later = Now() + 600;
    // Area 99 is the city's. Ward 5 has a running effect of its own with two targets for unit 1,
    // and ward 6 has one that ended a second ago.
    state.statusEffect = {{99, ContentId::Battle, {target(1, 150, later), target(2, 100, later)}},
                          {5, ContentId::Battle, {target(1, 250, later), target(1, 900, later)}},
                          {6, ContentId::Battle, {target(1, 250, Now() - 1)}}};
    Apply();
    const SpecialEffectViewManager& effects = *InvasionHub().specialEffectData;
    const auto bonus = [&](int unit, int ward) {
        return effects.GetSpecialEffectTarget(EventCategory::RaidEvent, unit, ward)->ParamBoost(ParamType::Atk, 3);
    };
    // The result is what is added to 3, with the fraction cut. Ward 5's first target, 250 percent,
    // makes 7.5 and adds 4. Ward 6's effect is over, so the city's 150 percent holds: 4.5, which
    // adds 1. Unit 2 has no target in ward 5 and gets the city's 100 percent, which adds 0.
    EXPECT_THAT((std::array{bonus(1, 5), bonus(1, 6), bonus(1, 99), bonus(2, 5)}), ElementsAre(4, 1, 1, 0));
    EXPECT_EQ(effects.GetSpecialEffectList(EventCategory::QuestEvent, 5).size(), 2u);
    // The effects are given for ContentId::Battle, which covers raids here but not PvP, so the
    // lookup gives null.
    EXPECT_FALSE(effects.GetSpecialEffectTarget(EventCategory::PvPEvent, 1, 5));
}

TEST(InvasionCondition, SharesRoundToEven) {
    // The percentage is the human share. 7 of 8 is 87.5 and goes up to 88, while 5 of 8 is 62.5
    // and goes down to 62, as halves go to the even number. With no points at all the share is 50,
    // so there is no division by zero.
    for (const auto [drevan, human, percent] :
         {std::array{0, 0, 50}, {1200, 800, 40}, {1, 7, 88}, {3, 5, 62}, {5, 0, 0}}) {
        EXPECT_EQ((InvasionCondition{uint64_t(drevan), uint64_t(human)}).GetInvasionPercent(Human), percent);
    }
}

TEST(WardController, WrapsAtBothEnds) {
    WardController controller;
    std::vector<int> told;
    controller.Initialize(
        {std::make_shared<WardData>(4), std::make_shared<WardData>(9), std::make_shared<WardData>(11)},
        [&](const auto& ward) { told.push_back(ward->wardNumber); });
    // The selection starts at ward 4, the first, and Initialize reports nothing. One step back
    // wraps to 11, and one step on wraps to 4 again.
    controller.OnChangeWardDatas(-1);
    controller.OnChangeWardDatas(1);
    // A new WardData with number 9 is passed, not the object in the list, so the ward is matched
    // by its number.
    controller.SetSelectWard(WardData(9));
    controller.OnChangeWardDatas(0);
    // An empty list leaves no ward to step to, so the change after it reports nothing and told
    // ends at 9.
    controller.UpdateWardDatas({});
    controller.OnChangeWardDatas(1);
    EXPECT_THAT(told, ElementsAre(11, 4, 9));
}

} // namespace
} // namespace drevan
