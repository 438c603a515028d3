/*
 * Checks the quest, trophy, campaign, drop and gasha rules on small records built in place,
 * without a login. Rules that depend on the time read the server clock of TimeManager, so those
 * tests create an Engine and set the clock before they ask. Most others call one rule directly and
 * compare its answer with a table or list. The order test instead writes rows into the shared
 * quest masters, because the lookup it checks reads them from there.
 */
#include <gtest/gtest.h>

#include "battle/flow/quest_trophy_manager.h"
#include "engine/core/json.h"
#include "engine/scene/engine.h"
#include "gacha/gasha_data.h"
#include "shell/player/campaign_data.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_utill.h"
#include "support/master_data_fixture.h"

namespace drevan {
namespace {

using Condition = QuestTrophyInfo::Condition;

TEST(QuestTimes, AnOpeningEndsWithTheFirstClosedHourOrDay) {
    Engine engine;
    const auto june = [](int day, int hour, int minute = 0) { return DateTime{2027, 6, day, hour, minute}; };
    // Doubles as the answer for a quest that is closed now: the closed rows below expect this date
    // as their end.
    const DateTime never = QuestUtill::GetPermanentDateTime();
    // The release period ends here. It is the answer when the weekly pattern has no closed hour or
    // day before it.
    const DateTime expiry = june(30, 12);
    const std::vector<QuestTimeTable> allWeek = {{0, {}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}};
    using enum QuestEventType;
    // The 4th is a Friday.
    const struct {
        // Day numbers start with Sunday as 0, each with its open hours. A later row for the same
        // day replaces the earlier one: with {5, {21}} and then {5, {9}}, Friday 21:00 is closed.
        // Day -1 and the hours 24, -200 and 900 are ignored.
        QuestReleaseSetting setting;
        DateTime now;
        // The first closed hour or day after now. Friday's hours 20 to 22 end at 23:00; Saturday
        // 22 and 23 run on into Sunday 0 and 1 and end on the 6th at 2:00; Monday and Tuesday end
        // on Wednesday at 0:00.
        DateTime end;
        bool isPlayable;
    } cases[] = {
        {{Guerilla, {{5, {20, 21, 22}}}}, june(4, 21, 15), june(4, 23), true},
        {{Guerilla, {{5, {20, 21, 22}}}}, june(4, 23, 5), never, false},
        {{Guerilla, {{6, {22, 23}}, {0, {0, 1}}}}, june(5, 22, 30), june(6, 2), true},
        {{Guerilla, {{5, {21}}, {5, {9}}}}, june(4, 21), never, false},
        {{Guerilla, {{-1, {3}}, {5, {21, 24, -200, 900}}}}, june(4, 21), june(4, 22), true},
        {{Weekly, {{1, {}}, {2, {}}}}, june(7, 8), june(9, 0), true},
        {{Weekly, {{1, {}}}}, june(8, 8), never, false},
        {{Daily, allWeek}, june(7, 8), expiry, true},
        {{Permanent, {}}, june(7, 8), expiry, true},
        {{Permanent, {}}, june(30, 13), never, false},
    };
    // The table holds local times, while the clock and release periods count UTC seconds, so each
    // value is shifted by the server's time difference.
    const auto utc = [](const DateTime& local) { return int(local.ToUnixTime(TimeManager::GetTimeDifference())); };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        QuestGroupData group;
        // The group and this reference share one quest, so what is set below is what
        // QuestOpenSearch sees.
        QuestData& quest = *group.questDetails.emplace_back(std::make_shared<QuestData>());
        quest.releaseSetting = each.setting;
        quest.releaseTimeList = {{0, utc(expiry)}};
        // QuestOpenSearch takes no time argument and relies on the clock, which must be set for
        // each case first.
        TimeManager::UpdateServerTime(utc(each.now));
        EXPECT_EQ(QuestUtill::GetEventExpireTime(quest, utc(each.now)).ToString(), each.end.ToString());
        EXPECT_EQ(QuestUtill::QuestOpenSearch(group), each.isPlayable);
    }
    // The masks read as text: '1' for open, '0' for closed, a day number past Saturday counting from Sunday again.
    EXPECT_EQ((QuestReleaseSetting{Weekly, {{1, {}}, {9, {}}}}.LinqDayOfWeek()), "0110000");
    // One character for each hour from Sunday 0:00, 7 * 24 = 168 in all. Hours 0 and 23 are open,
    // with 22 closed between them and the other six days' 144 after them.
    EXPECT_EQ((QuestReleaseSetting{Guerilla, {{0, {0, 23}}}}.LinqHoursOfWeek()),
              "1" + std::string(22, '0') + "1" + std::string(144, '0'));
}

TEST(QuestTimes, TheFirstRunningCampaignOfEachKindCounts) {
    Engine engine;
    TimeManager::UpdateServerTime(150);
    using enum QuestCampaign;
    // Each row has a kind, a value, its quest groups and its periods. At time 150 row 1 is over
    // and row 2 is for group 8 only, so row 4 is the first credit campaign running for group 7.
    // Row 5 runs too but comes later.
    const CampaignData campaigns{{{QuestCredit, 1, {7}, {{0, 100}}},
                                  {QuestCredit, 2, {8}, {{100, 200}}},
                                  {QuestUserExp, 3, {7}, {{100, 200}}},
                                  {QuestCredit, 4, {8, 7}, {{100, 200}}},
                                  {QuestCredit, 5, {7}, {{100, 200}}}},
                                 {}};
    EXPECT_EQ(campaigns.GetQuestCampaignKeys(7), (std::vector{QuestUserExp, QuestCredit}));
    EXPECT_EQ(campaigns.GetQuestCampaign(7).at(QuestCredit).value, 4);
}

TEST(QuestTrophies, EachKindIsJudgedByItsOwnRule) {
    const struct {
        Condition kind;
        // Where two numbers are given for a count, the first picks the comparison and the second
        // is the limit: 1 asks for at least 3, -1 for at most 3, 0 for exactly 3. MaxChain with a
        // single number is not met, even by 99.
        std::vector<int> parameters;
        std::vector<int> values;
        // SkillFinish needs no parameters, just a value other than zero. Count is not met although
        // its value equals its limit.
        bool isMet;
    } cases[] = {
        {Condition::SkillCount, {1, 3}, {3}, true},
        {Condition::SkillCount, {1, 3}, {2}, false},
        {Condition::ClearTurn, {-1, 3}, {3}, true},
        {Condition::ClearTurn, {-1, 3}, {4}, false},
        {Condition::BreakedCount, {0, 3}, {4}, false},
        {Condition::MaxChain, {1}, {99}, false},
        {Condition::SkillFinish, {}, {1}, true},
        {Condition::SkillFinish, {}, {0}, false},
        {Condition::LimitedRarityParty, {-1, 3}, {3, 7, 7}, true},
        {Condition::LimitedParty, {0, 4, 2}, {4, 2, 2}, true},
        {Condition::LimitedParty, {0, 4, 2}, {4, 2, 1}, false},
        {Condition::LimitedParty, {0, 1, 2}, {4, 2, 2}, false},
        {Condition::LimitedParty, {0, 6, 7}, {6, 7, 0, 0, 1, 2, 7, 5}, true},
        {Condition::LimitedParty, {0, 6, 7}, {6, 7, 7, 7, 1, 2, 3}, false},
        {Condition::Count, {0, 1}, {1}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const auto trophy = std::make_shared<QuestTrophyInfo>();
        trophy->condition = each.kind;
        trophy->parameters = each.parameters;
        // A manager remembers which trophies were met, so each case needs a new one.
        QuestTrophyManager manager;
        manager.AddTrophyContent(trophy);
        // A trigger of another kind must neither meet the trophy nor use it up before the real
        // trigger below.
        EXPECT_FALSE(manager.OnTrigger(Condition::ShiftMemory, each.values));
        EXPECT_EQ(manager.OnTrigger(each.kind, each.values), each.isMet);
        EXPECT_FALSE(manager.OnTrigger(each.kind, each.values)) << "a trophy is met once";
    }
}

TEST(QuestChapters, AGapEndsTheBookAndLimitsTheHarderDifficulties) {
    QuestMasterHolder masters;
    // Each id spells out its group: 121 has difficulty 121 / 100 = 1, index 121 % 100 = 21 and
    // book 1 + 21 / 21 = 2. Indexes below 21 fall into the first book.
    for (const int id : {101, 102, 103, 104, 201, 202, 203, 301, 121, 122, 222}) {
        QuestGroupInfo group;
        group.id = id;
        group.enable = true;
        group.category = int(QuestType::Story);
        group.difficalty = DifficaltyType(id / 100);
        group.sortIndex = id % 100;
        group.storyCategory = QuestStoryType(1 + group.sortIndex / 21);
        masters.groups.Put(group);
    }
    const auto listed = [&] {
        return masters.GetQuestGroupInfoList(QuestStoryType::First, DifficaltyType::Hard).size();
    };
    EXPECT_EQ(listed(), 3);
    // 103 is not among the given ids, so 104 behind the gap is dropped, and so is 203, whose
    // normal chapter is not active. 121 begins another book and is counted afresh.
    EXPECT_EQ(masters.GetValidActiveQuestGroupIds({104, 102, 101, 201, 202, 203, 121}),
              (std::vector{101, 102, 201, 202, 121}));
    // The call above also narrows what the holder lists afterwards: Hard goes from three chapters
    // to two.
    EXPECT_EQ(listed(), 2);
    // Harder chapters alone give nothing, since no normal chapter supports them.
    EXPECT_TRUE(masters.GetValidActiveQuestGroupIds({201, 301}).empty());
}

// The fixture provides the shared masters, which GetQuestGroup reads; a local holder as in the
// chapter test would not reach it.
class QuestOrder : public MasterDataFixture {};

TEST_F(QuestOrder, AGroupsQuestsFollowTheirIndexAndEqualIndexesKeepTheTablesOrder) {
    QuestGroupInfo group;
    group.id = 9900;
    group.enable = true;
    group.category = int(QuestType::Event);
    group.sortIndex = 9900;
    QuestMasters().groups.Put(group);
    // Enough rows that a sort which is not stable shuffles those of one index.
    std::vector<int> expected;
    // The indexes go in as 3, 1, 2, so the table's order is not already the expected one.
    for (const int index : {3, 1, 2}) {
        for (int n = 0; n < 12; ++n) {
            QuestInfo quest;
            // The id shows index and position: index 2 with n = 5 gives 990205.
            quest.id = 990000 + index * 100 + n;
            quest.questGroup = group.id;
            quest.questIndex = index;
            QuestMasters().quests.Put(quest);
        }
    }
    for (const int index : {1, 2, 3}) {
        for (int n = 0; n < 12; ++n) {
            expected.push_back(990000 + index * 100 + n);
        }
    }
    std::vector<int> listed;
    // The argument is a quest id, not a group id; any quest of the group would lead to the same
    // list.
    for (const auto& quest : QuestUtill::GetQuestGroup(990100)) {
        listed.push_back(quest->id);
    }
    EXPECT_EQ(listed, expected);
}

TEST(QuestDrops, SlotsAreReadByNumberAndEachKindHasItsBox) {
    QuestTrophyInfo trophy;
    // Values such as "11_Turn" and "4_Money" count by their leading number. The second slot has no
    // probability: it keeps its place in the list but is no drop.
    trophy.LoadRecord({{"id", "4"},
                       {"name", "T"},
                       {"condition", "11_Turn"},
                       {"param", "-1:5"},
                       {"drop1_prob", "9"},
                       {"drop1_category", "4_Money"},
                       {"drop1_value", "0"},
                       {"drop1_count", "50"},
                       {"drop2_category", "5"},
                       {"drop2_value", "0"},
                       {"drop2_count", "1"}});
    ASSERT_EQ(trophy.itemInfos.size(), 2);
    EXPECT_EQ(trophy.itemInfos[0].ToString(), "prob = 9, category = 4, content = 0, count = 50");
    EXPECT_FALSE(trophy.itemInfos[1].IsDrop());

    using enum ItemKind;
    EXPECT_EQ(
        DropItemInfo::GetDropItemModelId(),
        (OrderedMap<std::string, ItemKind>{{"s00101", Unit}, {"s00201", Money}, {"s00301", Soul}, {"s00401", Cradle}}));
    // Neither kind has a model in the map above, so neither may drop.
    EXPECT_FALSE(DropItemInfo::IsEnableDrop(ZoPoint));
    EXPECT_FALSE(DropItemInfo::IsEnableDrop(Max));
}

TEST(GashaRecords, ButtonsAreNumberedOnTheWireAndAChangeOfOpeningReloads) {
    Engine engine;
    // The number at the end of a key selects the button: drawNum2 goes to the Multiple button and
    // spendItemCount3 to Exhaust.
    const auto gasha = std::make_shared<GashaData>(
        FromJson<GashaData>(R"({"drawNum2": 10, "spendItemCount3": 5, "releaseUtcTime": 100, "expireUtcTime": 200})"));
    EXPECT_EQ(gasha->button(GashaMode::Multiple)->drawNum, 10);
    EXPECT_EQ(gasha->button(GashaMode::Exhaust)->spendItemCount, 5);
    // No key names this button's limit, so it keeps its default of -1.
    EXPECT_EQ(gasha->button1.lastDrawLimit, -1);

    int reloads = 0;
    // Tries both edges from both sides; the opening includes 100 as well as 200.
    for (const int now : {99, 100, 200, 201}) {
        TimeManager::UpdateServerTime(now);
        // This form asks only whether the release time has come, so it stays true at 201, after
        // the expiry.
        EXPECT_EQ(GashaData::CheckOpenGashaTime({gasha}, {}, {}), now >= 100);
        // With a callback, the check reports times outside the opening, 99 and 201, and reloads
        // once for each.
        EXPECT_EQ(GashaData::CheckOpenGashaTime({gasha}, [&] { ++reloads; }), now == 99 || now == 201);
    }
    EXPECT_EQ(reloads, 2);
}

} // namespace
} // namespace drevan
