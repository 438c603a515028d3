/*
 * Checks the logic behind the achievement list without building any UI: where a condition leads,
 * how achievements are grouped into series with one current step, how badges are counted, and how
 * rows are sorted. Info and Data make the two halves of an achievement, its master row and the
 * player's progress, which InitCategorize joins by id through Masters.
 */
#include "results/achievements/achievement_categorize.h"
#include "results/achievements/home_achievement_top.h"
#include "ui/pages/modes/friend.h"
#include "ui/pages/modes/menu.h"
#include "ui/pages/modes/quest.h"

#include <gtest/gtest.h>

#include <map>

namespace drevan {
namespace {

using Status = AchievementData::Status;
using Condition = AchievementInfo::ConditionType;

// The default parameters hold -1 at index 1, which gives the series key 0. Infos made with them
// therefore fall into one series when category and condition match.
AchievementInfo Info(int id, int category, Condition condition, std::vector<int64_t> params = {0, -1, -1}) {
    AchievementInfo info;
    info.id = id;
    info.category = category;
    info.conditionType = int(condition);
    info.parameters2 = std::move(params);
    return info;
}

// The status is a plain int, so that a test can pass a value that Status does not name.
AchievementData Data(int id, int64_t border, int status, int priority = 0) {
    AchievementData data;
    data.id = id;
    data.border = border;
    data.status = status;
    data.priority = priority;
    return data;
}

// A master table held in memory. An id that was not added gives null, which is how achievement 99
// below comes to have no master row.
class Masters : public IAchievementInfo {
public:
    void Add(const AchievementInfo& info) { _rows[info.id] = std::make_shared<AchievementInfo>(info); }
    std::shared_ptr<const AchievementInfo> GetAchievementInfo(int id) const override {
        const auto row = _rows.find(id);
        return row == _rows.end() ? nullptr : row->second;
    }

private:
    std::map<int, std::shared_ptr<const AchievementInfo>> _rows;
};

// Keeps the order of the view, so comparing the ids checks the sorting as well.
std::vector<int> Ids(const std::vector<AchievementCategorize::PackedAchievement>& view) {
    std::vector<int> ids;
    for (const auto& entry : view) {
        ids.push_back(entry.Data().id);
    }
    return ids;
}

TEST(AchievementInfoTest, ConditionsLeadToTheirPagesAndParametersAreChecked) {
    EXPECT_EQ(Info(1, 2, Condition::QuestClear).TransitTo(), transit::Home_QuestEvent);
    EXPECT_EQ(Info(1, 1, Condition::FriendCount).TransitTo(), transit::Friend_ListManager);
    EXPECT_EQ(Info(1, 1, Condition::ConfirmInheritId).TransitTo(), transit::Menu_MenuPageInheritTop);
    EXPECT_FALSE(Info(1, 1, Condition::SumLogin).IsTransit());
    AchievementInfo outside = Info(1, 1, Condition::None);
    // Numbers outside the known conditions have to count as leading nowhere.
    for (const int condition : {-1, 62, 99}) {
        outside.conditionType = condition;
        EXPECT_FALSE(outside.IsTransit()) << condition;
    }
    // The quest id sits at index 1. It is -1 when the list is too short, and also when the
    // condition is not about a quest, even if a number stands there.
    EXPECT_EQ(Info(1, 2, Condition::QuestClear, {1}).GetQuestId(), -1);
    EXPECT_EQ(Info(1, 2, Condition::QuestClear, {1, 1013}).GetQuestId(), 1013);
    EXPECT_EQ(Info(1, 2, Condition::PvPJoin, {1, 1013}).GetQuestId(), -1);
    // The value needs more than 32 bits: GetPvPId narrows it to 7, while GetLongParam returns the
    // whole 4294967303.
    const AchievementInfo wide = Info(1, 2, Condition::PvPJoin, {1, (int64_t(1) << 32) + 7});
    EXPECT_EQ(wide.GetPvPId(), 7);
    EXPECT_EQ(wide.GetLongParam(1), (int64_t(1) << 32) + 7);
    // The category is padded to two digits: 4 becomes 04, and 12 stays as it is.
    EXPECT_EQ(AchievementInfo::GetAchievementCategoryName(4), "HO_ACV_04");
    EXPECT_EQ(AchievementInfo::GetAchievementCategoryName(12), "HO_ACV_12");
}

TEST(AchievementCategorizeTest, EachSeriesShowsItsCurrentStepAndBadgesCountEveryReachedOne) {
    Masters masters;
    // A series of three steps, a series whose top step is received, and two quests that are series of their own.
    masters.Add(Info(1, 1, Condition::UserRank));
    masters.Add(Info(2, 1, Condition::UserRank));
    masters.Add(Info(3, 1, Condition::UserRank));
    masters.Add(Info(4, 2, Condition::QuestClearTotal));
    masters.Add(Info(5, 2, Condition::QuestClearTotal));
    masters.Add(Info(6, 2, Condition::QuestClear, {1, 1011, 0}));
    masters.Add(Info(7, 2, Condition::QuestClear, {1, 1013, 0}));
    masters.Add(Info(8, 2, Condition::QuestClear, {1, 1013, 0}));
    AchievementCategorize categorize;
    // The steps of the first series come in the order 3, 1, 2, so the current one has to be found
    // by border and not by position.
    const auto badges =
        categorize.InitCategorize({Data(3, 100, Status::New), Data(1, 10, Status::Received), Data(2, 50, Status::Clear),
                                   Data(4, 5, Status::Clear), Data(5, 10, Status::Received), Data(6, 1, Status::New),
                                   Data(7, 2, Status::New), Data(8, 2, Status::Clear), Data(99, 1, Status::Clear)},
                                  masters);
    // Steps 2, 4 and 8 are reached and not yet received. Step 4 counts although its series has
    // left the view, and 99 is skipped for want of a master row.
    EXPECT_EQ(badges, (std::map<int, int>{{1, 1}, {2, 2}}));
    // Step 1 with border 10 is received, so the next one, step 2 with border 50, is current and
    // step 3 waits behind it.
    EXPECT_EQ(Ids(categorize.GetViewList(1)), (std::vector{2}));
    // The done series is gone; two steps of one border show together.
    EXPECT_EQ(Ids(categorize.GetViewList(2)), (std::vector{6, 7, 8}));
    EXPECT_TRUE(categorize.GetViewList(4).empty());

    // The same object is filled again, so the earlier lists must be replaced and not added to.
    // With step 2 received as well, the series moves on to step 3.
    categorize.InitCategorize({Data(1, 10, Status::Received), Data(2, 50, Status::Received), Data(3, 100, Status::New)},
                              masters);
    EXPECT_EQ(Ids(categorize.GetViewList(1)), (std::vector{3}));
}

TEST(AchievementCategorizeTest, SeriesKeysJoinTheFirstTwoParameters) {
    // The key is the parameter at index 1 shifted by 31 bits, joined with the one at index 2: 3
    // and 4 give 6442450944 + 4. A negative or missing first one makes the whole key 0, even with
    // a 9 behind it, while a negative second one adds nothing.
    EXPECT_EQ(AchievementCategorize::CreateKey(Info(1, 1, Condition::QuestClear, {0, -5, 9})), 0);
    EXPECT_EQ(AchievementCategorize::CreateKey(Info(1, 1, Condition::QuestClear, {0, 3, -1})), int64_t(3) << 31);
    EXPECT_EQ(AchievementCategorize::CreateKey(Info(1, 1, Condition::QuestClear, {0, 3, 4})), (int64_t(3) << 31) | 4);
    EXPECT_EQ(AchievementCategorize::CreateKey(Info(1, 1, Condition::QuestClear, {0})), 0);
}

TEST(AchievementListTest, ReachedRowsComeFirstThenByPriorityAndId) {
    const auto info = std::make_shared<AchievementInfo>(Info(1, 1, Condition::UserRank));
    std::vector<AchievementCategorize::PackedAchievement> rows;
    for (const auto& data : {Data(1, 1, Status::New, 5), Data(2, 1, Status::Received), Data(3, 1, Status::Clear),
                             Data(4, 1, Status::New, 5), Data(5, 1, Status::New, 9), Data(6, 1, 7)}) {
        rows.emplace_back(info, data);
    }
    HomeAchievementTop::SortForDisplay(rows);
    // The reached row 3 leads. The new ones follow by falling priority, 5 before 4 and 1, and at
    // equal priority the higher id goes first. The received row 2 comes next, and the unknown
    // status 7 goes last.
    EXPECT_EQ(Ids(rows), (std::vector{3, 5, 4, 1, 2, 6}));
}

} // namespace
} // namespace drevan
