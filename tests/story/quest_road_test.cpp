/*
 * Plays quests through against the sandbox server and checks the records that carry a battle from
 * one step to the next. CurrentBattle returns a shared hand-over record: Start writes the chosen
 * quest into it, obtains a token, and stores the answer's hash in AuthInfo, which later tokens and
 * requests read. A test therefore logs in, then calls Start, then asks for tokens. The remaining
 * tests change or read the master tables directly and check how waves, trophies, next quests and
 * drop boxes are derived from them.
 */
#include "api/user_auth_info.h"
#include "assets/archive/asset_bundle_manager.h"
#include "battle/drops/drop_item.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/quest_trophy_manager.h"
#include "battle/rules/quest_param.h"
#include "data/text/localize.h"
#include "engine/animation/animator.h"
#include "engine/archives/object_template.h"
#include "engine/core/json.h"
#include "shell/logged_in_fixture.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_parties.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_calls.h"
#include "story/quests/quest_utill.h"
#include "units/master/enemy_unit_info.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

class QuestTest : public LoggedInFixture {
protected:
    static BattleInfo& battle() { return CurrentBattle(); }

    // Brings the running battle to the state after a quest start. The battle record is filled
    // first because request records read it while they are constructed.
    void Start(const std::shared_ptr<QuestData>& quest) {
        battle().questId = quest->id;
        battle().questGroupId = quest->questGroupId;
        battle().questData = quest;
        // The inner Await finishes before the outer request is built, so the start request already
        // carries a fresh quest token.
        const auto answer =
            Await(QvApi::Call_quest_sneak, Request_quest_Sneak(Await(QvApi::Call_quest_tokenCreate)->questToken));
        // The hash has to be kept here: Token sends it with each later token request, and the
        // continue and give-up records copy it.
        QvApi::AuthInfo().questHash = answer->hash;
        BattleStartHub().SetNormalQuestRes(*answer);
    }

    // Call this only after Start, which supplies the hash. Each step of the battle asks for a
    // token of its own type.
    std::string Token(QuestTokenType type) {
        return Await(QvApi::Call_quest_token_create, {type, QvApi::AuthInfo().questHash})->questToken;
    }

    // Counts from zero in the first chapter's normal quests, so Episode(2) is the third. It reads
    // the hub on each call and so returns a new object once questData is replaced; an index out of
    // range throws.
    static std::shared_ptr<QuestData> Episode(size_t index) {
        return HomeHub().questData->storyQuest.at(0)->normal.at(index);
    }
};

TEST_F(QuestTest, AQuestIsStartedContinuedAndClearedAgainstTheSandbox) {
    LogIn("ranked");
    Start(Episode(2));
    const auto param = battle().GetQuestParam();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->GetMaxSessionIndex(), 2);
    EXPECT_TRUE(param->sessionInfos.back().enemyInfos.front()->isBoss());

    Await(QvApi::Call_quest_battlemilestone);
    // The call below is given no request, and a default continue record takes its token from
    // AuthInfo, so the token is stored there first.
    QvApi::AuthInfo().questToken = Token(QuestTokenType::Continue);
    EXPECT_EQ(Await(QvApi::Call_quest_continue)->player.jewel, 249);

    // Initialize comes after Start because the trophies to judge belong to the quest that is
    // running.
    QuestTrophyManager trophies;
    trophies.Initialize();
    ASSERT_TRUE(trophies.OnTrigger(QuestTrophyInfo::Condition::FirstCleared, {1}));
    // A reference into the battle record, so it must be used up before the second Start below.
    const SessionSetting& bossWave = battle().sessionSettingList.back();
    Request_quest_clear request;
    request.questToken = Token(QuestTokenType::Clear);
    // The lists travel as JSON text inside the request. One drop of the last wave is reported,
    // which fixes the count expected below.
    request.dropResult = ToJson(std::vector{DropResultData::From(bossWave, bossWave.dropList.at(0))});
    request.clearTrophyList = ToJson(std::vector{TrophyResultData{trophies.GetClearIdList().at(0)}});
    request.updateAchieveList = "[]";
    const auto clear = Await(QvApi::Call_quest_clear, request);
    EXPECT_EQ(clear->gainCoin, Episode(2)->coin);
    EXPECT_EQ(clear->gainUserExprience, Episode(2)->expRank);
    // The sum is checked because the single drop may be a unit or an item, depending on the wave's
    // drop list.
    EXPECT_EQ(clear->dropUnits.size() + clear->dropItems.size(), 1);
    EXPECT_EQ(clear->clearQuestTrophies.at(0).reward.at(0).category, int(ItemKind::Stone));

    // The hub must take over the quests of the clear answer before the second Start. Otherwise
    // Episode(2) would return the earlier data, in which the trophy is not yet held.
    HomeHub().questData = QuestUtill::GetServerDataConvert(clear->quests);
    Start(Episode(2));
    QuestTrophyManager replay;
    replay.Initialize();
    EXPECT_FALSE(replay.OnTrigger(QuestTrophyInfo::Condition::FirstCleared, {1})) << "it is held already";
    Await(QvApi::Call_quest_giveup, Request_quest_giveup(Token(QuestTokenType::Giveup)));
}

// Request records copy the battle and the identity at construction, so each one below shows the
// state at the line that builds it.
TEST_F(QuestTest, TheQuestRecordsTakeTheRunningBattleAndTheIdentity) {
    const Request_quest_continue beforeLogin;
    EXPECT_FALSE(beforeLogin.userId.has_value());
    EXPECT_EQ(beforeLogin.category, "");
    Authenticate();

    battle().questCategory = QuestType::Tutorial;
    // Building this record also writes to the battle: the Tutorial category set above becomes
    // Story in both.
    const Request_quest_Sneak tutorial("start");
    EXPECT_EQ(tutorial.questCategory, int(QuestType::Story));
    EXPECT_EQ(battle().questCategory, QuestType::Story) << "the battle becomes a story battle too";
    EXPECT_EQ(tutorial.invasionId, 0);
    EXPECT_EQ(tutorial.areaNumber, 0);
    EXPECT_EQ(tutorial.questToken, "start");
    EXPECT_EQ(tutorial.userId, QvApi::AuthInfo().userId);

    battle().questCategory = QuestType::Event;
    battle().questGroupId = 120;
    battle().questId = 12005;
    QvApi::AuthInfo().questToken = "token";
    QvApi::AuthInfo().questHash = "hash";
    const Request_quest_continue again;
    // Numbers go out as text: category Event as "2", group 120 as "120". The token and hash come
    // from AuthInfo, not from an argument.
    EXPECT_EQ(std::tie(again.category, again.questGroupId, again.questId, again.questToken, again.hash),
              std::tie("2", "120", "12005", "token", "hash"));
    EXPECT_EQ(Request_quest_giveup("given").hash, "hash");
    EXPECT_EQ(ToJson(std::vector<DropResultData>{}), "[]") << "a clear without drops";
}

TEST_F(QuestTest, TheServerLevelsUnitsUpAsTheResultPageCounts) {
    LogIn("new");
    server.Command("tutorial 7");
    // The commands change the server's player only, so Refresh has to follow before the hub lists
    // the fifth chapter's third Hell quest.
    server.Command("cleared 3053");
    Refresh();
    Start(HomeHub().questData->storyQuest.at(4)->hell.at(2));
    Request_quest_clear request;
    request.questToken = Token(QuestTokenType::Clear);
    // Here all three lists are sent as the text "null" instead of an empty array, and the clear
    // must still be accepted.
    request.dropResult = request.clearTrophyList = request.updateAchieveList = "null";
    const auto clear = Await(QvApi::Call_quest_clear, request);

    const auto party = PartyHub().GetPartyCharaParam();
    ASSERT_EQ(clear->unitBonusResult.size(), party.size());
    for (size_t i = 0; i < party.size(); ++i) {
        const auto& result = clear->unitBonusResult[i];
        ASSERT_EQ(result.unitNo, party[i]->unitInfo->no);
        // Adds the cost of each level passed to the experience left over. A unit that ends at
        // level 4 adds the costs of levels 1, 2 and 3. The sum fits only units that entered at
        // level 1 with nothing collected.
        int spent = result.experience;
        for (int level = 1; level < result.level; ++level) {
            spent += CharaParam(PlayerUnitInfo::CreatePreviewUnit(party[i]->unitInfo->unitId, level, MasterData()))
                         .nextLevelExp;
        }
        // Ensures that at least two level costs go into the sum, so the comparison covers more
        // than the remainder.
        EXPECT_GT(result.level, 2);
        EXPECT_EQ(spent, result.gainExperience);
    }
}

TEST_F(QuestTest, OnlyRegularEnemiesFollowTheWaveAndOnlyARaidScalesABoss) {
    LogIn();
    QuestMasterHolder& masters = QuestMasters();
    const auto hpOf = [&](int enemyId) { return masters.GetEnemyInfo(enemyId)->hp; };
    // One setting for each wave of quest 1053, in wave order. The second wave is the one that
    // mixes a boss with a regular enemy.
    const std::vector<SessionSetting> waves = {{.enemyGroupId = 1051}, {.enemyGroupId = 1155}, {.enemyGroupId = 1105}};
    auto param = masters.LoadQuestParam(1053, waves, battle(), UnitTables::Game());
    ASSERT_TRUE(param);
    const auto& second = param->sessionInfos[1].enemyInfos;
    EXPECT_EQ(second[0]->hp(), hpOf(1155));
    // Multiplying before the integer division keeps the percentage: 250 * 120 / 100 is 300, while
    // 250 * (120 / 100) would stay 250. The boss in front of this enemy keeps its table value.
    EXPECT_EQ(second[1]->hp(), hpOf(1001) * masters.GetSessionInfo(10532)->factorHP / 100);
    EXPECT_EQ(second[1]->unitInfo->no, -65538);
    EXPECT_EQ(param->sessionInfos[2].enemyInfos[0]->hp(), hpOf(1105));

    battle().ToRaidBattle();
    // Five thousand million does not fit a 32-bit int, so this also checks that the boss's hit
    // points stay wide all the way.
    battle().raidBossParam = std::make_shared<RaidBossParam>(10, 1, 5'000'000'000);
    battle().raidBoost = {200, 100, 100, 100, 100};
    const auto boss = masters.LoadQuestParam(1053, waves, battle(), UnitTables::Game())->sessionInfos[2].enemyInfos[0];
    EXPECT_EQ(boss->hp(), 5'000'000'000);
    // The first boost, 200 percent, doubles the body part's table value, while the boss itself
    // takes its hit points from the raid record.
    EXPECT_EQ(boss->bodyPartInfos.at(0).hp(), hpOf(1115) * 2);

    // A single setting for a quest of three waves makes the whole load fail; no shortened quest
    // comes back.
    EXPECT_FALSE(masters.LoadQuestData(0, 1053, {waves[0]}, battle(), UnitTables::Game()))
        << "a wave without its setting";
}

TEST_F(QuestTest, TheSampleQuestsFormWholeLinesOfBattlesThatCanBeBuilt) {
    LogIn();
    for (const int first : {1011, 2011, 3011}) {
        int length = 0;
        // Follows the line from its first quest until 0 marks the end. A line that led back into
        // itself would never leave this loop.
        for (int id = first; id != 0; id = QuestUtill::GetNextQuestID(id)) {
            ++length;
        }
        EXPECT_EQ(length, 15) << first;
    }
    for (const auto& quest : QuestMasters().questInfoList()) {
        SCOPED_TRACE(quest->id);
        QuestData data;
        data.CastQuestInfo(*quest);
        // A name equal to its tag would mean that no text was found for it.
        EXPECT_NE(data.name, quest->nameTag());
        EXPECT_EQ(data.trophyDatas.size(), quest->trophyIDs.size());
        // Builds each quest twice, with the first and then the last valid enemy group of every
        // wave. Groups in between are not tried.
        for (const auto pick : {0, 1}) {
            std::vector<SessionSetting> waves;
            for (const int sessionId : quest->GetSessionIds()) {
                const auto groups = QuestMasters().GetSessionInfo(sessionId)->GetValidEnemyGroupIds();
                // Pick 0 runs first, so a wave without valid groups throws in at() before back()
                // could be called on an empty list.
                waves.push_back({.enemyGroupId = pick == 0 ? groups.at(0) : groups.back()});
            }
            EXPECT_TRUE(QuestMasters().LoadQuestParam(quest->id, waves, battle(), UnitTables::Game()));
        }
    }
    // A trophy id without a row keeps its place, empty, so that the others stay beside their slots.
    const auto& rows = QuestMasters().questInfoList();
    // Takes a copy, so the master row stays as it is. The search must find a quest with trophies,
    // since its result is dereferenced unchecked.
    QuestInfo row = **std::ranges::find_if(rows, [](const auto& quest) { return !quest->trophyIDs.empty(); });
    row.trophyIDs = {row.trophyIDs.front(), 999'999, row.trophyIDs.front()};
    QuestData data;
    data.CastQuestInfo(row);
    ASSERT_EQ(data.trophyDatas.size(), 3u);
    EXPECT_TRUE(data.trophyDatas[0] && data.trophyDatas[2]);
    EXPECT_FALSE(data.trophyDatas[1]);
    EXPECT_EQ(data.trophyDatas[2]->id, row.trophyIDs.front());
    EXPECT_TRUE(QuestMasters().HasWeakpointQuestBoss(1043));
    EXPECT_EQ(QuestMasters().GetQuestGroupBossUnits(105).at(0)->unitID, 301);
    EXPECT_EQ(QuestMasters().GetQuestDrop({101, 902}, ItemData(ItemKind::Unit, 402, 1, 0)).at(0)->id, 9021);
}

TEST_F(QuestTest, TheHandOverRecordSurvivesBeingStored) {
    LogIn();
    Start(Episode(0));
    battle().isAuto = true;
    battle().SetTotalDamage(5'000'000'000);
    // Makes room for two waves. Wave 1 then starts at turn 4, and the index -1 is ignored, which
    // leaves {1, 4}.
    battle().InitializeSessionStarted(2);
    battle().SetSessionStartTurn(1, 4);
    battle().SetSessionStartTurn(-1, 9);
    battle().skyboxId = 7;

    const std::string stored = ToJson(battle());
    // The skybox is not part of the stored text, so a restored record falls back to -1 whatever
    // was set before.
    EXPECT_EQ(stored.find("skyboxId"), std::string::npos);
    auto restored = FromJson<BattleInfo>(stored);
    EXPECT_EQ(restored.skyboxId, -1);
    // Repeating the initialization with the same count must keep the restored turns, not reset
    // them.
    restored.InitializeSessionStarted(2);
    EXPECT_TRUE(restored.isAuto);
    EXPECT_EQ(restored.totalDamage(), 5'000'000'000);
    EXPECT_EQ(restored.sessionStartedTurn, (std::vector{1, 4}));
    EXPECT_EQ(restored.questData->trophyDatas.at(1)->itemInfos.at(0).count, 500);
    EXPECT_TRUE(restored.GetQuestParam());
}

TEST_F(QuestTest, EffectsThatCanActInABattleComeBeforeTheGroupsOwn) {
    LogIn();
    QuestGroupInfo group = *QuestMasters().GetQuestGroupInfo(101);
    // Put replaces the group's row with this copy, so 40001 is the group's own effect from here
    // on.
    group.battleeffect = 40001;
    battle().questGroupId = QuestMasters().groups.Put(group)->id;
    Response_invasion_sneak answer;
    answer.applyAreaEffects = {{40003}};
    // More experience, and an ability that there is not.
    answer.applyInvasionBonus = {{40018}, {7}};
    answer.applyItemEffects = {{40002}};
    BattleStartHub().ApplyInvasionEffectBattle(answer);
    // Items come first, then areas, then the group's own: 40002, 40003, 40001. Neither bonus,
    // 40018 nor 7, gets a place.
    EXPECT_EQ(battle().invasionBattleInfo.abilityIds, (std::vector{40002, 40003, 40001}));
}

TEST_F(QuestTest, EventGroupsThatShareAnIndexListTheQuestsOfBoth) {
    LogIn();
    QuestMasterHolder& masters = QuestMasters();
    // The copy keeps the sort index of group 901, and that shared index joins the two groups.
    QuestGroupInfo second = *masters.GetQuestGroupInfo(901);
    second.id = 951;
    masters.groups.Put(second);
    QuestInfo quest = *masters.GetQuestInfos(901).front();
    quest.id = 9511;
    quest.questGroup = 951;
    // The link points backwards: the new quest names the last quest of 901 as its opener, and
    // GetNextQuestID finds 9511 by searching for that.
    quest.openingNext = {masters.GetQuestInfos(901).back()->id};
    masters.quests.Put(quest);

    const QuestDataList shared = QuestUtill::GetQuestGroup(9511);
    // Counting, rather than finding, also rules out that joining the groups lists a quest twice.
    EXPECT_EQ(std::ranges::count(shared, 9511, &QuestData::id), 1);
    EXPECT_EQ(std::ranges::count(shared, masters.GetQuestInfos(901).front()->id, &QuestData::id), 1);
    EXPECT_EQ(QuestUtill::GetNextQuestID(masters.GetQuestInfos(901).back()->id), 9511);
}

TEST_F(QuestTest, ADropBoxOpensAndThenStandsForItsSteps) {
    LogIn();
    const auto model = AssetBundleManager::LoadAssetAsync<ObjectTemplate>("dropitem/s00201", "s00201");
    const auto controller = AssetBundleManager::LoadAssetAsync<AnimatorController>(
        "motion/animatorcontroller", std::string(DropItem::kControllerName));
    // Both assets load over several steps, and Create needs both.
    StepUntil([&] { return model->IsDone() && controller->IsDone(); });
    const auto box = DropItem::Create(model->GetAsset<ObjectTemplate>()->root(),
                                      controller->GetAsset<AnimatorController>(), nullptr, {1, 0, 2}, 30);
    const auto animator = box->object().GetComponent<Animator>();
    ASSERT_TRUE(animator->currentState().hasClip);

    int stepsOpen = 0;
    StepUntil([&] {
        // Counted before UpdateLogic runs, so the step in which the box finishes is included. A
        // normalized time above 1 means that the clip has played through.
        stepsOpen += animator->currentState().normalizedTime > 1 ? 1 : 0;
        return !box->UpdateLogic();
    });
    // The 30 steps passed to Create plus one at either end, 32 in all.
    EXPECT_EQ(stepsOpen, 1 + 30 + 1);
}

} // namespace
} // namespace drevan
