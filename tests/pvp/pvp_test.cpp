/*
 * Runs the PvP requests and season selection against a scripted server and checks how each answer
 * is merged into the shared PvP and player data. A typical test announces seasons, queues an
 * answer, sends the request and lets it settle before it reads the data. Two tests at the end
 * cover the loading of the PvP tables and the parsing of area effects.
 */
#include "api/user_auth_info.h"
#include "engine/core/json.h"
#include "invasion/event_fixture.h"
#include "pvp/master/pvp_master_holder.h"
#include "pvp/pvp_data_info.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_pvp.h"
#include "units/items/item_effects.h"

namespace drevan {
namespace {

using testing::ElementsAre;
using Category = PvPDataInfo::PvPBattleCategory;

class PvpTest : public EventFixture {
protected:
    // Replaces the announced seasons as a whole; an empty list means no season at all. The current
    // season is chosen last, because it depends on the state that Apply hands over.
    void Announce(const std::vector<PvpData>& seasons) {
        state.pvp.emplace();
        for (const PvpData& season : seasons) {
            state.pvp->push_back(std::make_shared<PvpData>(season));
        }
        Apply();
        pvp.SetCurrentPvPInfo();
    }

    static PvpData Season(int id, int end = TimeManager::PermanentTime) { return {.pvpId = id, .expireUtcTime = end}; }

    PvPDataInfo& pvp = PvP();
};

TEST_F(PvpTest, TheLastRunningSeasonIsCurrentAndItsCampaignsAddUp) {
    PvpData season = Season(1);
    // Two assault levels mean two rates in the result, and campaign entries for other levels are
    // dropped.
    season.assaultLevelMedalBonus.resize(2);
    const std::vector<ReleaseTime> now = {{0, TimeManager::PermanentTime}};
    // Levels count from 1. Level 2 gets 0.5 + 0.25 = 0.75 from the two open campaigns, while the
    // entries for levels 3 and 0 fall outside the list. The third campaign's time window has
    // closed, so its 9 for level 1 does not count and that rate stays 0.
    season.campaigns = {{{}, {{2, 0.5f}, {3, 9}, {0, 9}}, now}, {{}, {{2, 0.25f}}, now}, {{}, {{1, 9}}, {{0, 1}}}};
    // Season 7 also runs, but 1 stands after it in the list; 8 is last but has expired, so 1 is
    // chosen.
    Announce({Season(7), season, Season(8, 1)});
    EXPECT_EQ(pvp.CurrentInfo()->id, 1);
    EXPECT_THAT(pvp.AddAssaultLevelRate(), ElementsAre(0, 0.75f));

    Announce({});
    EXPECT_EQ(pvp.pvpId, 0);
    bool hasFailed = false;
    // Without a season the failure callback runs within the call itself, as nothing is settled
    // before the check.
    PvPDataInfo::RequestPvPMatching(Category::Normal, {}, [&] { hasFailed = true; });
    PvPDataInfo::RequestPvPRevive({});
    EXPECT_TRUE(hasFailed);
    EXPECT_TRUE(QvApi::IsStable());
}

TEST_F(PvpTest, ABattleIsReportedEvenWhenItsSeasonHasEnded) {
    Announce({Season(1)});
    // Position 2 has no unitId, which makes it an empty slot, and the positions arrive in
    // descending order.
    Answer("pvp/matching",
           R"("opponents":[{"deckUnits":[{"positionId":3,"unitId":5},{"positionId":2},{"positionId":1,"unitId":9}]}])");
    // The caller stores the chosen opponent, which has to be in the shared data before that data
    // is written out as JSON below.
    PvPDataInfo::RequestPvPMatching(Category::Normal,
                                    [&](auto response) { pvp.pvpOpponentData = response->opponents.at(0); });
    Settle();
    Answer("pvp/startbattle", R"("pvpBattleHash":"abc","pvpBattleContent":{"dropList":[{"itemCategory":8}]})");
    PvPDataInfo::RequestPvPStartBattle(Category::Normal, "token", "", "123", "1", [](auto) {});
    Settle();

    // A trip through JSON stands for resuming an interrupted battle: the hash, the drop category
    // and the opponent all have to survive it.
    const auto resumed = FromJson<PvPDataInfo>(ToJson(pvp));
    EXPECT_EQ(resumed.pvpHash, "abc");
    EXPECT_EQ(resumed.dropCategory, 8);
    EXPECT_FALSE(resumed.pvpOpponentData.deckUnits.at(1));
    // The units come back by position with the empty slot left out: position 1 holds unit 9 and
    // position 3 holds unit 5.
    EXPECT_THAT(resumed.pvpOpponentData.GetUnits(),
                ElementsAre(testing::Field(&DeckUnitDetail::unitId, 9), testing::Field(&DeckUnitDetail::unitId, 5)));

    // The season ends between start and report, and the result still has to be posted and applied.
    Announce({});
    pvp.userData->player.pvpMedal = 10;
    Answer("pvp/battleresult",
           R"("player":{"rank":13,"coin":77,"pvpMedal":25},"units":[{"no":1,"unitId":1,"level":2}])");
    PvPDataInfo::RequestPvPResult(3, 1, "token", 1, "123", "abc", [](auto) {});
    Settle();
    // The figures from before the report are kept as past data, so the gain from 10 to 25 can
    // still be shown.
    EXPECT_EQ(pvp.pastUserData->player.pvpMedal, 10);
    EXPECT_EQ(pvp.userData->player.pvpMedal, 25);
    EXPECT_EQ(Player().userData.coin, 77);
    EXPECT_EQ(Player().GetUnitListCount(), 1);
    // The outcome goes out as a SHA-256 hash of joined values, here 123, 1 and abc, so their order
    // is part of the request format.
    EXPECT_EQ(Request_pvp_battleresult(3, 1, "token", 1, "123", "abc").isWin, QvApi::GetSHA256String("1231abc"));
}

TEST_F(PvpTest, WithoutASeasonTheBattleCallsFailAndNothingIsPosted) {
    Announce({Season(1, Now() - 1)});
    EXPECT_FALSE(pvp.CurrentPvP());
    // Drops what was logged while the season was set up, so that the last check sees just the
    // calls made below.
    server.Command("log clear");
    int failures = 0;
    const auto failed = [&] { ++failures; };
    PvPDataInfo::RequestPvPMatching(Category::Normal, [](auto) { ADD_FAILURE(); }, failed);
    PvPDataInfo::RequestPvPStartBattle(Category::Normal, "token", "", "123", "1", [](auto) { ADD_FAILURE(); }, failed);
    // Starts as SUCCESS so that PVP_NOT_OPEN can come from nowhere but the failure callback.
    ResponseCode rescueCode = ResponseCode::SUCCESS;
    PvPDataInfo::RequestPvPStartRescueBattle(
        "token", "123", "456", 1, 1, [](auto) { ADD_FAILURE(); }, [&](ResponseCode code) { rescueCode = code; });
    PvPDataInfo::RequestPvPRescueRequest([](auto) { ADD_FAILURE(); });
    Settle();
    // The two come from matching and starting a battle. The rescue battle reports a code instead,
    // and the rescue request has no failure callback.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(rescueCode, ResponseCode::PVP_NOT_OPEN);
    EXPECT_THAT(server.Command("log"), testing::Not(testing::HasSubstr("pvp/")));
}

TEST_F(PvpTest, RewardsChangeOnlyWhatTheAnswerBrings) {
    pvp.userData->nextReachedReward = {.medal = 50};
    int calls = 0;
    // Sends one reward request with the given answer and returns the medal goal held afterwards.
    // The goal carries over between calls, so their order matters.
    const auto receive = [&](const std::string& members) {
        Answer("pvp/getreward", members);
        PvPDataInfo::RequestPvPRecieveReward(3, 1, [&](auto) { ++calls; });
        Settle();
        return pvp.userData->nextReachedReward->medal;
    };
    const std::string update = R"("updateInfo":{"player":{"jewel":9},"nextReachedReward":{"medal":80}})";
    // Without updateInfo the goal stays at 50. A counterReward with an update keeps it too; the
    // same update next to a reachedReward moves it to 80.
    EXPECT_EQ(receive(R"("reachedReward":[{}])"), 50);
    EXPECT_EQ(receive(R"("counterReward":{"subject":"s"},)" + update), 50);
    EXPECT_EQ(receive(R"("reachedReward":[{}],)" + update), 80);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Player().userData.jewel, 9);
    // The update brings no units, and the player's unit list must not be emptied by that.
    EXPECT_GT(Player().GetUnitListCount(), 0);
}

TEST_F(PvpTest, ThePaidWayOutAndACancelledCallForHelpReadTheirOwnAnswers) {
    Announce({Season(1)});
    // This answer carries the player and the next reward at its top level, not inside updateInfo
    // as the reward answers do.
    Answer("pvp/escape/special",
           R"("pvpId":1,"gainPvPMedal":4,"player":{"jewel":7,"pvpStatus":0,"pvpMedal":30,"rescueRequestNum":2},)"
           R"("nextReachedReward":{"medal":90})");
    int medals = 0;
    PvPDataInfo::RequestPvPEscapeSpecial([&](auto answer) { medals = answer->gainPvPMedal; });
    Settle();
    EXPECT_EQ(medals, 4);
    EXPECT_EQ(Player().userData.jewel, 7) << "the stones paid";
    EXPECT_EQ(pvp.userData->player.pvpMedal, 30);
    EXPECT_EQ(pvp.userData->player.rescueRequestNum, 2);
    EXPECT_EQ(pvp.userData->nextReachedReward->medal, 90);

    // Just the two rescue counts come back here, so the medals of 30 from the step before must not
    // be reset to a default.
    Answer("pvp/rescue/cancel", R"("pvpId":1,"player":{"rescueRequestNum":0,"friendTryRescueNum":3})");
    int season = 0;
    PvPDataInfo::RequestPvPRescueCancel([&](auto answer) { season = answer->pvpId; });
    Settle();
    EXPECT_EQ(season, 1);
    EXPECT_EQ(pvp.userData->player.rescueRequestNum, 0);
    EXPECT_EQ(pvp.userData->player.friendTryRescueNum, 3);
    EXPECT_EQ(pvp.userData->player.pvpMedal, 30) << "a call for help leaves the standing as it was";
}

TEST_F(PvpTest, AnItemUsedKeepsThePlayersFiguresWhereTheAnswerLeavesThemOut) {
    // The holder is made when there is none, so one that is already set up is kept.
    if (!PlayerHub().itemEffects) {
        PlayerHub().itemEffects = std::make_shared<ItemEffects>();
    }
    const auto use = [&](const std::string& members) {
        bool done = false;
        Answer("player/useitem/common", members);
        PvPDataInfo::RequestUseItem(15, 1, 1, [&] { done = true; });
        Settle();
        return done;
    };
    Player().userData.coin = 77;
    Player().userData.jewel = 12;
    // A copy of the values, so the checks below compare with the state before the request.
    const UserData before = Player().userData;
    // With an empty name the comparison below would pass even if the request had wiped it.
    ASSERT_FALSE(before.name.empty());
    // A null player has to count as no change, not as a player with every figure at its default.
    EXPECT_TRUE(use(R"("player":null,"items":null,"itemEffects":[])"));
    EXPECT_EQ(Player().userData.name, before.name);
    EXPECT_EQ(Player().userData.rank, before.rank);
    EXPECT_EQ(Player().userData.coin, 77);
    EXPECT_EQ(Player().userData.jewel, 12);

    EXPECT_TRUE(use(R"("player":{"coin":5,"jewel":3},"itemEffects":[])"));
    EXPECT_EQ(Player().userData.coin, 5);
    EXPECT_EQ(Player().userData.jewel, 3);
}

TEST_F(PvpTest, TheTablesAndTheTuningLoad) {
    PvPMasterHolder& tables = *PvPHub().pvpMasterHolder;
    const auto effect = tables.GetAreaEffectInfo(tables.GetAreaInfo(1, 15)->effectIDs.at(0));
    EXPECT_EQ(effect->effect_param.ToString(), "type = Atk, calcType = Ratio, value = 1.2");
    EXPECT_THAT(effect->Ids(), ElementsAre(4, 5));
    // A pair of keys with no area gives an empty result instead of throwing.
    EXPECT_FALSE(tables.GetAreaInfo(2, 15));

    // The loading has to run to its end before pvpParamData is read.
    Run(tables.LoadPvPParamMaster());
    EXPECT_FLOAT_EQ(tables.pvpParamData->GetValue(UnitAttribute::Speed, TypeBoost::Param::Brk), 1.1f);
    EXPECT_EQ(tables.pvpParamData->aiListData.GetValue(UnitAttribute(9), PvPAIList::Param::AIID), 11);
}

TEST(PvPAreaEffectInfo, OnlySkillGaugesMindABadCell) {
    // The same malformed parameter goes to each kind, so the kind alone decides whether the x is
    // tolerated.
    const auto load = [](const char* kind) {
        PvPAreaEffectInfo effect;
        effect.LoadRecord({{"id", "1"}, {"effect_kind", kind}, {"effect_param", "5:x"}, {"effect_target", "0:0"}});
        return effect;
    };
    // Shift reads the unreadable cell as 0, so 5:x becomes 5 and 0.
    EXPECT_THAT(load("5_Shift").effect_param.shiftMemory()->gauges, ElementsAre(5, 0));
    EXPECT_THAT(load("5_Shift").Ids(), ElementsAre(0));
    EXPECT_THROW(load("4_Gauge"), std::invalid_argument);
    // The macro wraps both the load and GetParam, so a throw from either one satisfies it.
    EXPECT_THROW(load("2_Condition").GetParam(PvPAreaEffectInfo::Kind::Condition), std::invalid_argument);
}

} // namespace
} // namespace drevan
