/*
 * Checks the rules behind the developer tools: the cheat forms and their JSON, the replies of the
 * cheat server, the stored debug switches, the battle tracker, the benchmarks, the drawing scopes
 * and the sample records. Much of it calls static functions with small tables built in the test,
 * so no master data is needed. Tests that touch Preferences, drawing state or the tracker hold an
 * Engine through their fixture, and the sample friends use the master data fixture. The whole is
 * compiled only when DREVAN_DEVTOOLS is set.
 */
#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "data/text/localized_strings.h"
#include "devtools/battle_tracker.h"
#include "devtools/cheat_command.h"
#include "devtools/cheat_forms.h"
#include "devtools/debug_cheat_command.h"
#include "devtools/debug_drawing.h"
#include "devtools/debug_flags.h"
#include "devtools/debug_records.h"
#include "devtools/test_performance.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "gacha/gasha_data.h"
#include "story/quests/master/quest_info.h"
#include "support/master_data_fixture.h"
#include "units/items/item_info.h"
#include "units/master/master_unit_info.h"
#include "units/party/friend_data.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// The ids in before go into openingNext, which QuestClearIds follows backwards from a quest to the
// ones it depends on.
std::shared_ptr<const QuestInfo> Quest(int id, std::vector<int> before = {}) {
    auto quest = std::make_shared<QuestInfo>();
    quest->id = id;
    quest->openingNext = std::move(before);
    return quest;
}

TEST(CheatForms, QuestLabelsFollowTheThousandsAndTheFirstChapter) {
    // The thousands give the difficulty, the last digit the stage and what lies between the
    // chapter: 2035 is HARD 3-5 and 3100 is HELL 10-0. The ids 1013 to 1015 are exceptions and
    // read 1-3, 1-1 and 1-2, while 1017 follows the rule again.
    const std::pair<int, const char*> cases[] = {{1013, "NORMAL 1-3"}, {1014, "NORMAL 1-1"}, {1015, "NORMAL 1-2"},
                                                 {1017, "NORMAL 1-7"}, {2035, "HARD 3-5"},   {3100, "HELL 10-0"}};
    for (const auto& [id, label] : cases) {
        EXPECT_EQ(CheatForms::QuestLabel(id), label) << id;
    }
}

TEST(CheatForms, ClearingAHardQuestFollowsItsChainIntoTheNormalOnes) {
    const std::vector quests = {Quest(1010),         Quest(1020),         Quest(1050),        Quest(1060),
                                Quest(2010, {1050}), Quest(2020, {2010}), Quest(2030, {2020})};
    // The second argument is an index into the list, so 5 picks 2020. Its chain runs through 2010
    // to 1050, which clears the NORMAL quests up to 1050 but not 1060, and the HARD ones up to
    // 2020 but not 2030.
    EXPECT_THAT(CheatForms::QuestClearIds(quests, 5), ElementsAre(1010, 1020, 1050, 2010, 2020));
    // A NORMAL quest clears the NORMAL ones up to it and nothing more.
    EXPECT_THAT(CheatForms::QuestClearIds(quests, 1), ElementsAre(1010, 1020));
}

TEST(CheatForms, AChainThatLoopsOrLeavesTheListClearsNothing) {
    // Each walk would never end, or overrun a table of four thousands, without its guard.
    EXPECT_THAT(CheatForms::QuestClearIds({Quest(2010, {2020}), Quest(2020, {2010})}, 1), testing::IsEmpty());
    // The predecessor 1999 is not in the list, so the walk has nowhere to go. The result is empty
    // and does not even hold 2010 itself.
    EXPECT_THAT(CheatForms::QuestClearIds({Quest(2010, {1999})}, 0), testing::IsEmpty());
    // Ids of 4000 and above are a thousand like any other.
    EXPECT_THAT(CheatForms::QuestClearIds({Quest(3010), Quest(4010, {3010}), Quest(4020, {4010})}, 2),
                ElementsAre(3010, 4010, 4020));
    // Without a quest before it, only its own thousand.
    EXPECT_THAT(CheatForms::QuestClearIds({Quest(1010), Quest(2010)}, 1), ElementsAre(2010));
}

TEST(CheatForms, TheTypedUnitIdIsANumberOrOneOfTheTwoWordsOfItsLanguage) {
    using enum CheatForms::TypedUnit;
    // The words default to the Japanese ones, so nothing has to be filled in here.
    const CheatForms::TypedUnitWords japanese;
    const CheatForms::TypedUnitWords english{.prompt = "Choose an id", .everything = "all"};
    // Words count only in their own language: the Japanese prompt is NotANumber under the English
    // words. "add all" is accepted although the word is "all", so the word may be part of a longer
    // text. Text that starts with a digit and goes on as JSON is refused whole, which keeps it
    // from ending up in a request.
    const std::tuple<const CheatForms::TypedUnitWords*, const char*, CheatForms::TypedUnit> cases[] = {
        {&japanese, "IDを選択", Nothing},
        {&japanese, "一括追加", Everything},
        {&english, "Choose an id", Nothing},
        {&english, "add all", Everything},
        {&english, "IDを選択", NotANumber},
        {&english, "1}],[{\"id\":9", NotANumber},
        {&japanese, " 12 ", One},
    };
    for (const auto& [words, text, expected] : cases) {
        int id = 0;
        EXPECT_EQ(CheatForms::ReadTypedUnitId(text, *words, id), expected) << text;
    }
    int id = 0;
    // The number is handed back through the last argument, without the blanks typed around it.
    CheatForms::ReadTypedUnitId(" 12 ", english, id);
    EXPECT_EQ(id, 12);
}

TEST(CheatForms, JsonFieldsHaveTheirMembersInOrderAndNoBlanks) {
    EXPECT_EQ(CheatForms::UnitsJson({{.id = 7, .level = 99, .equipLevel = 99, .resonanceCount = 10000, .amount = 2}}),
              R"([{"id":7,"level":99,"equipLevel":99,"resonanceCount":10000,"amount":2}])");
    EXPECT_EQ(CheatForms::ItemsJson({}), "[]");
    // The values are positional: id, category, amount.
    EXPECT_EQ(CheatForms::ItemsJson({{4001, 13, 5}}), R"([{"id":4001,"category":13,"amount":5}])");
    EXPECT_EQ(CheatForms::FixedUnitModification(),
              R"([{"no":1,"experience":0,"level":1,"mixCount":2,"resonanceCount":0,"releaseCount":0,)"
              R"("releaseMaxUp":5,"hpBonus":60,"attackBonus":70,"breakBonus":80,"breakDefenseBonus":90}])");
    // Members not named here, such as border and priority, are still written, as 0. The text is
    // compared exactly, so their order matters as well.
    EXPECT_EQ(CheatForms::AchievementsJson({{.id = 3, .progress = 12, .status = 1}}),
              R"([{"id":3,"progress":12,"border":0,"priority":0,"status":1,"releaseUtcTime":0,"expireUtcTime":0}])");
}

// The code may come as a string or as a number. A readable reply without one counts as a failure
// with nothing after "code:", whereas an empty or non-JSON body gets the message for a broken
// connection or answer.
TEST(DebugCheatCommand, TheReplyNamesTheServersCodeInThePlayersLanguage) {
    LocalizedStrings::Get().LoadLocalStringTable("ja");
    EXPECT_EQ(DebugCheatCommand::ReplyMessage(R"({"res":"09900"})"), "データを更新しました ");
    EXPECT_EQ(DebugCheatCommand::ReplyMessage(R"({"res":10001})"), "データを更新に失敗しました code:10001");
    EXPECT_EQ(DebugCheatCommand::ReplyMessage(R"({"info":""})"), "データを更新に失敗しました code:");
    EXPECT_EQ(DebugCheatCommand::ReplyMessage(""), "通信エラーが発生");
    EXPECT_EQ(DebugCheatCommand::ReplyMessage("<html>"), "通信エラーが発生");
    // The same replies are read again after loading the other table, so the text has to be looked
    // up at each call.
    LocalizedStrings::Get().LoadLocalStringTable("en");
    EXPECT_EQ(DebugCheatCommand::ReplyMessage(R"({"res":"09900"})"), "The data is updated.");
    EXPECT_EQ(DebugCheatCommand::ReplyMessage(R"({"res":10001})"), "The update failed (code 10001).");
    EXPECT_EQ(DebugCheatCommand::ReplyMessage("<html>"), "The server's answer could not be read.");
}

TEST(DebugCheatCommand, OnlyTheServersSuccessCodeReadsAsCarriedOut) {
    EXPECT_TRUE(DebugCheatCommand::Accepted(R"({"res":"09900"})"));
    // A numeric code, a neighbouring string code, a missing code, an empty body and a page of HTML
    // must all read as not carried out.
    for (const char* body : {R"({"res":10001})", R"({"res":"09901"})", R"({"info":""})", "", "<html>"}) {
        EXPECT_FALSE(DebugCheatCommand::Accepted(body)) << body;
    }
}

TEST(DebugCheatCommand, TheFormKeepsItsOrderAndHidesTheAccessKey) {
    const std::string body = DebugCheatCommand::EncodeForm({{"userId", "5"}, {"accessKey", "secret"}, {"b", "1 2"}});
    // The order of the fields is part of the check. The key's value may be any text without an
    // ampersand, and a blank may be encoded as %20 or as a plus.
    EXPECT_THAT(body, MatchesRegex("userId=5&accessKey=[^&]+&b=1(%20|\\+)2"));
    EXPECT_EQ(body.find("secret"), std::string::npos);
    EXPECT_EQ(DebugCheatCommand::EncodeForm({}), "");
}

class DebugFlagsTest : public testing::Test {
protected:
    // Constructed anew for each test, before its body runs, so the switches have an engine and a
    // store to work with.
    Engine engine;
};

TEST_F(DebugFlagsTest, ASwitchReadsItsInitialValueAndWritesNothing) {
    EXPECT_EQ(DebugFlags::AI::AutoPlay::WaitFramesBeforeAllIdle(), 45);
    EXPECT_TRUE(DebugFlags::LogFilter::AI::OnSetAIType());
    // Reading an unset switch must not store its initial value, or the store could no longer tell
    // an untouched switch from a changed one.
    EXPECT_FALSE(Preferences::Has("DebugFlags.AI.AutoPlay.WaitFramesBeforeAllIdle"));
}

TEST_F(DebugFlagsTest, AWriteComparesWithTheStoredValue) {
    Preferences::SetInt("DebugFlags.AI.AutoPlay.WaitFramesBeforeAllIdle", 30);
    // The store has 30 and the new value is 45, so this one is written.
    DebugFlags::AI::AutoPlay::WaitFramesBeforeAllIdle(45);
    EXPECT_EQ(Preferences::GetInt("DebugFlags.AI.AutoPlay.WaitFramesBeforeAllIdle"), 45);

    // Already that value: nothing is written, so a value put in the store behind its back stays.
    Preferences::SetInt("DebugFlags.AI.AutoPlay.WaitFramesBeforeAllIdle", 7);
    // The switch already holds 45 from the write above, so it is not written again and the 7 stays
    // in the store.
    DebugFlags::AI::AutoPlay::WaitFramesBeforeAllIdle(45);
    EXPECT_EQ(Preferences::GetInt("DebugFlags.AI.AutoPlay.WaitFramesBeforeAllIdle"), 7);

    DebugFlags::LogFilter::AI::OnSetAIType(false);
    // Reset goes back to the initial value, true, and stores it as 1. The switch is turned off
    // first so that there is something to undo.
    DebugFlags::LogFilter::AI::OnSetAIType_Reset();
    EXPECT_EQ(Preferences::GetInt("DebugFlags.LogFilter.AI.OnSetAIType"), 1);
}

TEST_F(DebugFlagsTest, StoredFormsReadBack) {
    Preferences::SetInt("DebugFlags.UIVFX.ShowBattleTopUIScroller", 2);
    // The stored 2 reads as true, so the test is not for exactly 1.
    EXPECT_TRUE(DebugFlags::UIVFX::ShowBattleTopUIScroller());
    float value = 0;
    bool loaded = false;
    DebugFlagsUtil::SmartSet(value, loaded, 0.1f, "float");
    float read = 0;
    // Read into a separate variable, so 0.1 must come from the store and not from the value
    // SmartSet was given.
    EXPECT_EQ(DebugFlagsUtil::LoadFloat(read, "float"), 0.1f);
    std::string text = "a";
    bool textLoaded = false;
    // For a key that is not in the store, the value passed in is kept as it was.
    EXPECT_EQ(DebugFlagsUtil::SmartGet(text, textLoaded, "missing"), "a");
}

class BattleTrackerTest : public testing::Test {
protected:
    // The engine member is constructed before this body runs, so the tracker is set up while an
    // engine exists.
    BattleTrackerTest() {
        BattleTracker::Initialize();
        BattleTracker::Clear();
    }
    Engine engine;
};

TEST_F(BattleTrackerTest, AnEntryHoldsTheLinesOfItsCommand) {
    BattleTracker::Apply(); // nothing open: nothing stored
    EXPECT_TRUE(BattleTracker::DumpList().empty());
    BattleTracker::AppendLine("lost"); // not recording
    BattleTracker::SetDumping(true);
    // Opening a command while another is open stores the earlier one, even without lines. That is
    // the empty first entry expected below.
    BattleTracker::AddNew();
    BattleTracker::AddNew();
    BattleTracker::AppendLine("one");
    BattleTracker::AppendLine("two");
    BattleTracker::Apply();
    std::vector<std::string> copy;
    BattleTracker::Dump(copy);
    EXPECT_THAT(copy, ElementsAre("", "one\ntwo\n"));
    // Dump fills the caller's own vector, so clearing it leaves the tracker's two entries alone.
    copy.clear();
    EXPECT_EQ(BattleTracker::DumpList().size(), 2u);
    // A line given while recording is off is not kept for when it is on again.
    BattleTracker::SetDumping(false);
    BattleTracker::AppendLine("lost");
    BattleTracker::SetDumping(true);
    // No command is open at this point, so nothing is added and the last entry is still the one
    // from before.
    BattleTracker::Apply();
    EXPECT_EQ(BattleTracker::DumpList().back(), "one\ntwo\n");
    // The tracker is static, so recording must not stay on for the tests that follow.
    BattleTracker::SetDumping(false);
    // Before the game has its texts a key stands for itself.
    EXPECT_EQ(BattleTracker::GetString("HO_BTN_01"), "HO_BTN_01");
}

TEST(TestPerformance, EachBenchmarkReportsItsNameTimeAndResult) {
    TestPerformance test;
    EXPECT_THAT(test.Measure(TestPerformance::Type::None), MatchesRegex("None [0-9]+\\.[0-9][0-9]\\[ms\\] 0"));
    // A type without a name is shown by its number and still gives the result 0.
    EXPECT_THAT(test.Measure(TestPerformance::Type(40)), MatchesRegex("40 [0-9.]+\\[ms\\] 0"));
    EXPECT_NEAR(TestPerformance::AddF(), -4.0f, 0.05f);
    // The tolerance is relative to the size of the result. The absolute value keeps it from being
    // negative, which no difference could satisfy.
    EXPECT_NEAR(TestPerformance::SqrMag(), TestPerformance::SqrMagEx(), std::abs(TestPerformance::SqrMag()) * 1e-5f);
    // Single precision drifts from the double sum, but only in the fourth digit.
    EXPECT_NEAR(TestPerformance::SinF(), TestPerformance::SinD(), TestPerformance::SinD() * 1e-3f);
}

TEST_F(DebugFlagsTest, DrawingScopesRestoreWhatTheyFound) {
    {
        DebugPageUtility::GUIColor tint(1, 0, 0, 1);
        DebugPageUtility::GUIEnabled off(false);
        {
            // Inside a scope that turned input off, another cannot turn it on.
            DebugPageUtility::GUIEnabled on(true);
            // The inner scope asks for true but gets the outer false: enabled scopes combine and
            // do not replace each other.
            EXPECT_FALSE(DebugDrawingState::Get().enabled);
        }
        EXPECT_EQ(DebugDrawingState::Get().color, Color(1, 0, 0, 1));
    }
    // With both scopes gone, in reverse order of their construction, input is on and the colour is
    // white again.
    EXPECT_TRUE(DebugDrawingState::Get().enabled);
    EXPECT_EQ(DebugDrawingState::Get().color, kWhite);
}

using CheatMenuTest = DebugFlagsTest;

TEST_F(CheatMenuTest, TheUnitChoicesListTheirUnitsByIdWithTheirOwnLabels) {
    // The defaults describe a unit that is listed, so each call below names only what sets its row
    // apart.
    const auto row = [](int id, MasterUnitInfo::Role role, bool enable = true, int book = 1) {
        auto unit = std::make_shared<MasterUnitInfo>();
        unit->id = id;
        unit->role = role;
        unit->enable = enable;
        unit->picutureBookId = book;
        unit->rarity = Rarity::SRare;
        return std::shared_ptr<const MasterUnitInfo>(unit);
    };
    using enum MasterUnitInfo::Role;
    // Out of order in the table, as a label list that kept the table's order would betray.
    const auto [party, order] = CheatCommand::ListUnits(
        {row(9, PartyEdit), row(17, Order), row(2, PartyEdit), row(5, PartyEdit, false), row(6, PartyEdit, true, 0)});
    // Four of the rows have the role PartyEdit. Unit 5 is disabled and unit 6 has a picture book
    // id of 0, which leaves 9 and 2, listed as 2 and 9.
    ASSERT_EQ(party.size(), 2u);
    EXPECT_EQ(party[0]->id, 2);
    // The row has no texts set, so their brackets stay empty, and only the id and the rarity are
    // filled in.
    EXPECT_EQ(CheatCommand::UnitLabel(*party[1]), "【】 [【】] [ID：9] [SRare]");
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0]->id, 17);
}

TEST(CheatCommand, TheAllItemsCommandsSetEveryEnabledItemOfTheListedKindsInTheTablesOrder) {
    const auto row = [](int id, ItemKind kind, bool enable = true) {
        auto item = std::make_shared<ItemInfo>();
        item->id = id;
        item->kind = kind;
        item->enable = enable;
        return std::shared_ptr<const ItemInfo>(item);
    };
    // A promotor has no page of its own and is still set; an expendable, a disabled row and a status raiser are not.
    const auto items = CheatCommand::Debug_ItemGet({row(30, ItemKind::AreaFightTicket), row(8, ItemKind::Promotor),
                                                    row(9, ItemKind::Ticket, false), row(4, ItemKind::Expendable),
                                                    row(5, ItemKind::Ticket), row(6, ItemKind::StatusUpeer)},
                                                   999);
    // Items come out as 30, 8, 5, in the table's order and not sorted by id. The category is the
    // number of the kind, and the amount passed in is given to each item.
    EXPECT_EQ(CheatForms::ItemsJson(items),
              R"([{"id":30,"category":22,"amount":999},)"
              R"({"id":8,"category":19,"amount":999},{"id":5,"category":7,"amount":999}])");
}

TEST(DebugRecords, ALegionDeckClonesDeepAndClearsWithOrWithoutItsUnitIds) {
    DebugAllLegion source;
    source.players[0].legions[2].units[1] = {.unitID = 7, .unitLevel = 30, .name = "a", .skill = {4}};
    const auto copy = source.Clone();
    // The skill list is nested several levels down, so a copy that shared its units or their
    // vectors would show this 9 in the source as well.
    copy->players[0].legions[2].units[1].skill[0] = 9;
    EXPECT_EQ(source.players[0].legions[2].units[1].skill[0], 4);

    // A copy by value, so clearing it leaves the source deck alone.
    DebugLegionUnit unit = source.players[0].legions[2].units[1];
    unit.Clear(false);
    EXPECT_EQ(unit.unitID, 7);
    EXPECT_EQ(unit.unitLevel, 0);
    // Clearing leaves one skill of 0 and not an empty list. The argument decides only whether the
    // unit's id goes too.
    EXPECT_EQ(unit.skill, std::vector<int>{0});
    unit.Clear(true);
    EXPECT_EQ(unit.unitID, 0);
}

using DebugSampleData = MasterDataFixture;

TEST_F(DebugSampleData, SampleFriendsFillThreeListsOfTen) {
    const UserFriendListData friends = DebugUserData::GetFriendData();
    ASSERT_EQ(friends.requestList.size(), 10u);
    // Names count from 0 and ranks from 1: index 3 is named with a 3, and index 9 has rank 10.
    EXPECT_EQ(friends.approvalList.at(3)->name, "ユーザー3");
    EXPECT_EQ(friends.requestList.at(9)->rank, 10);
    EXPECT_GT(friends.friendList.at(0)->latestAccessUtcTime, 1000);
    EXPECT_EQ(DebugStoryData::GetstoriesData().size(), 22u);
}

TEST(DebugRecords, SampleGachasAreEachPaidForAndTheBannersNamed) {
    const auto gachas = DebugGashaData::GetGashaData();
    // Fatal on purpose: the loop below uses the same index into expected, which has three entries.
    ASSERT_EQ(gachas.size(), 3u);
    const std::pair<GashaCategory, int> expected[] = {
        {GashaCategory::Jewel, 1}, {GashaCategory::Jewel, 2}, {GashaCategory::Friend, 3}};
    for (size_t i = 0; i < gachas.size(); ++i) {
        EXPECT_EQ(gachas[i]->no, expected[i].second);
        EXPECT_EQ(gachas[i]->button1.spendItemCategory, expected[i].first);
        EXPECT_EQ(gachas[i]->button2.spendItemCategory, expected[i].first);
        // The second button costs ten times the first, for jewels and friend points alike.
        EXPECT_EQ(gachas[i]->button1.spendItemCount, 50);
        EXPECT_EQ(gachas[i]->button2.spendItemCount, 500);
    }
    const auto banners = DebugGashaData::GetBannerData();
    ASSERT_EQ(banners.size(), 3u);
    // Banner ids start at 0, while the gacha numbers above start at 1.
    EXPECT_EQ(banners[0].id, 0);
    EXPECT_EQ(banners[2].id, 2);
    EXPECT_EQ(banners[1].name, "プレミアムガシャ");
}

} // namespace
} // namespace drevan

#endif
