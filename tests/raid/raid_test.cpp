/*
 * Checks how raid data gets from server answers into the shared objects: which raid is the current
 * one, how the answer for one raid is merged into the list, and what a battle's start and its
 * report change. A test that fills state has to call Apply before the shared objects show it, and
 * one that queues an Answer sends the request and then lets it Settle. The Hearing fixture instead
 * takes the sandbox's own answers and compares their members with the records that read them. The
 * countdown text and the attachment row are tried directly on UI components.
 */
#include "api/user_auth_info.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/quest_battle_calls.h"
#include "engine/core/json.h"
#include "engine/layout/builder.h"
#include "engine/layout/library.h"
#include "engine/ui/text.h"
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "raid/raid_boss_dialogs.h"
#include "raid/raid_calls.h"
#include "raid/raid_data_info.h"
#include "shell/heard_answer.h"
#include "shell/shared_objects.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_info.h"
#include "units/master/master_data_holder.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

using RaidTest = EventFixture;
using RaidAnswersTest = Hearing<EventFixture>;

TEST_F(RaidTest, TheRaidIsTheOtherSidesOpenBossInTheSelectedWard) {
    const auto raid = [](InvasionSide side, int end, int turns) {
        return std::make_shared<RaidData>(
            RaidData{.raidId = 7, .expireUtcTime = end, .forceType = side, .stintTurn = turns});
    };
    const int later = Now() + 600;
    // The entries are in turn missing, on the wrong side, expired, and twice a match. The turns
    // number them, so a stintTurn of 3 shows that the first match was taken and the three before
    // it were passed over.
    state.raid = {nullptr, raid(InvasionSide::Human, later, 1), raid(InvasionSide::Drevan, 1, 2),
                  raid(InvasionSide::Drevan, later, 3), raid(InvasionSide::Drevan, later, 4)};
    Place(9, EventCategory::RaidEvent, 7);
    Apply();
    // The raid is in the list by now, but without its ward selected there is no current one.
    EXPECT_FALSE(Hub().raidInfo->CurrentRaid());
    Invasion().SetLastSelectWard(9);
    ASSERT_TRUE(Hub().raidInfo->CurrentRaid());
    EXPECT_EQ(Hub().raidInfo->stintTurn, 3);
}

TEST_F(RaidTest, AResultIsReportedWithoutASnapshotAndRefreshesTheRaids) {
    // The response gives the damage rate in tenths: its 15 becomes 1.5.
    Hub().SetRaidQuestRes({{}, 0, 0, 1, 5, 12, {}, 15, 100, 200});
    EXPECT_EQ(Hub().battleInfo->raidBossParam->damageRate, 1.5f);

    // Set to something other than 0, so that the 0 read after the report shows a real reset.
    Hub().battleInfo->SetRaidTotalDamage(500);
    Answer("raidquest/battleresult",
           R"("player":{"rank":12,"coin":5},"raid":[{"raidId":7,"raidStatus":{"hp":234567,"maxHp":1234567}}])");
    RaidDataInfo::RequestRaidResult(7, 12, 1, "token", "h", [](auto) {});
    Settle();
    EXPECT_EQ(Hub().battleInfo->raidTotalDamage(), 0);
    // Both healths lose their last two digits as whole numbers before they are divided: 234567
    // becomes 2345 and 1234567 becomes 12345. Dividing the full values would give a slightly
    // different float.
    EXPECT_EQ(Invasion().GetRaid(7)->GetHpPercent(), 2345.f / 12345);
    // The hashed text is the last two numbers followed by the hash argument, "5" + "0" + "h", so
    // the order of the parts matters.
    EXPECT_EQ(Request_raid_battleresult(7, "token", "h", 5, 0).isWin, QvApi::GetSHA256String("50h"));
}

// The raid page asks for its own raid: the answer is that raid alone, and the list's other raids, which the list of
// raids shows, stay.
TEST_F(RaidTest, ARaidsOwnAnswerTakesItsPlaceAndLeavesTheOtherRaids) {
    const auto raid = [](int id, int64_t hp) {
        return std::make_shared<RaidData>(RaidData{.raidId = id, .raidStatus = {.hp = hp, .maxHp = 1000}});
    };
    // Both raids start at full health, so it shows which of them the answer changed.
    state.raid = {raid(7, 1000), raid(8, 1000)};
    Apply();
    Answer("player/getraiddata", R"("raid":[{"raidId":7,"raidStatus":{"hp":400,"maxHp":1000}}])");
    RaidDataInfo::RequestRaidGetData(7, [](auto) {});
    Settle();
    ASSERT_TRUE(Invasion().GetRaid(7));
    EXPECT_EQ(Invasion().GetRaid(7)->GetHpPercent(), 0.4f);
    ASSERT_TRUE(Invasion().GetRaid(8));
    EXPECT_EQ(Invasion().GetRaid(8)->GetHpPercent(), 1.f);
    // Two entries, not three: the answer replaced raid 7 and was not added beside it.
    EXPECT_EQ(Invasion().GetRaid().size(), 2U);

    // An answer without the raid asked for says that it has ended: it leaves the list, and the others stay.
    for (const char* without : {R"("raid":[])", R"("raid":[{"raidId":9,"raidStatus":{"hp":1,"maxHp":1000}}])"}) {
        // Set up anew in each round, because the round before has taken raid 7 out of the list.
        // The second answer does hold a raid, but not the one asked for, which counts as ended all
        // the same.
        state.raid = {raid(7, 1000), raid(8, 1000)};
        Apply();
        Answer("player/getraiddata", without);
        RaidDataInfo::RequestRaidGetData(7, [](auto) {});
        Settle();
        EXPECT_FALSE(Invasion().GetRaid(7)) << without;
        EXPECT_TRUE(Invasion().GetRaid(8)) << without;
    }
}

// A quest's start and a raid's bring the same battle, each in a record of its own, which the battle is readied from.
TEST_F(RaidAnswersTest, AQuestsStartAndARaidsReadTheirBattleIntoRecordsOfTheirOwn) {
    // The members are compared as vectors, so their order counts too. The raid's own members are
    // therefore appended after the shared ones.
    const std::vector<std::string> battle{"applyItemEffects",       "applyInvasionBonus", "applyAreaEffects",
                                          "applyInvasionCondition", "friendPoint",        "hash",
                                          "sessionSettingList",     "targetAchieveIdList"};
    // The quest's request is given a token and nothing else here, so the quest and the ward are
    // set in the shared objects beforehand.
    BattleInfo& info = CurrentBattle();
    info.questCategory = QuestType::Event;
    info.questGroupId = 901;
    info.questId = 9011;
    Invasion().SetLastSelectWard(4);
    const auto quest =
        Hear(QvApi::Call_quest_sneak, Request_quest_Sneak(Await(QvApi::Call_quest_tokenCreate)->questToken));
    EXPECT_EQ(quest.Members(), battle);
    ExpectReadWhole(quest);

    Request_raid_token_create token;
    token.tokenType = "0";
    Request_raidquest_Sneak start;
    start.raidId = 701;
    start.questId = 7011;
    start.raidLevel = 1;
    start.areaNumber = 6;
    // The token comes from an awaited call of its own, which has to be answered before the start
    // can be sent.
    start.raidBattleToken = Await(QvApi::Call_raid_token_create, token)->raidBattleToken;
    const auto raid = Hear(QvApi::Call_raidquest_sneak, start);
    std::vector<std::string> raidMembers = battle;
    raidMembers.insert(raidMembers.end(), {"stamina", "staminaSpendUtcTime", "questKind", "questId", "raidLevel",
                                           "raidBoost", "damageRate", "raidHp", "raidMaxHp"});
    EXPECT_EQ(raid.Members(), raidMembers);
    ExpectReadWhole(raid);

    Hub().SetRaidQuestRes(*raid.record);
    EXPECT_EQ(Player().userData.friendPoint, raid.record->friendPoint);
    // Without this, two empty lists would pass the size comparison below.
    ASSERT_FALSE(raid.record->sessionSettingList.empty());
    EXPECT_EQ(info.sessionSettingList.size(), raid.record->sessionSettingList.size());
    // The shared battle info still held 9011 from the quest above, so this shows that the raid's
    // quest took its place.
    EXPECT_EQ(info.questId, 7011);
    EXPECT_EQ(info.raidBossParam->raidHp, raid.record->raidHp);
}

TEST_F(RaidTest, TheCountdownAsksForARefreshOnlyOnceItHasRunOut) {
    Text& text = *Hub().object().AddComponent<Text>();
    // The extra second leaves a full minute on the clock even if a second passes before the text
    // is written.
    EXPECT_FALSE(RaidDataInfo::UpdateTimeText(text, Now() + 61, 3));
    EXPECT_EQ(text.text(), "Attacks in 1m");
    // A time without an end gives an empty text and asks for no refresh.
    EXPECT_FALSE(RaidDataInfo::UpdateTimeText(text, TimeManager::PermanentTime, 3));
    EXPECT_EQ(text.text(), "");
    EXPECT_TRUE(RaidDataInfo::UpdateTimeText(text, Now(), 3));
}

// An attachment row of the raid page: its effects' texts, one a line in their order, with a break between each two and
// none after the last; a text that is empty still takes its line.
TEST_F(RaidTest, AnAttachmentRowListsItsEffectsTextsOneALine) {
    constexpr std::string_view kRow = R"(
        <Panel>
          <RaidBossAttachmentItem _nameText="#name" _detailText="#detail" _spDetailText="#special" _rarityImage="#rarity"/>
          <Text id="name"/><Text id="detail"/><Text id="special"/><Image id="rarity"/>
        </Panel>)";
    // The loader finds nothing for any asset, so the template must do without them.
    const auto noAssets = [](const std::string&, std::type_index) { return nullptr; };
    const auto pattern =
        layout::BuildTemplate(*layout::ParseDocument("row", std::string(kRow)), layout::Library::BuiltIn(), noAssets);
    const Ref<SceneObject> root = Instantiate(pattern, nullptr);
    const auto row = root->GetComponentInTree<RaidBossAttachmentItem>();
    const auto special = root->FindInTree("special")->GetComponent<Text>();
    // Each attachment gets an id of its own, as its info is put into the shared master data. The
    // doubled braces are fmt's escape for the JSON's own.
    const auto attachment = [](int id, const std::string& text) {
        return std::make_shared<AttachmentData>(MasterData().attachmentInfos.Put(
            FromJson<AttachmentInfo>(fmt::format(R"({{"id": {}, "name": "N", "text": "{}"}})", id, text))));
    };
    const auto shown = attachment(98001, "");
    const struct {
        std::vector<std::shared_ptr<AttachmentData>> effects;
        std::string expected;
    } cases[] = {
        {{}, ""},
        {{attachment(98002, "T1")}, "T1"},
        {{attachment(98003, "T2"), attachment(98004, "T3"), attachment(98005, "T4")}, "T2\nT3\nT4"},
        {{attachment(98006, ""), attachment(98007, "T5")}, "\nT5"},
    };
    // One row serves all cases in turn, so each SetData also has to replace the text that the case
    // before it left.
    for (const auto& each : cases) {
        row->SetData(shown, each.effects);
        EXPECT_EQ(special->text(), each.expected) << each.expected;
    }
}

} // namespace
} // namespace drevan
