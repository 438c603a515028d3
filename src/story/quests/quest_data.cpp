/*
 * Answers questions about a quest or a group from the fields it holds, and gives the schemas by
 * which these records are described. Several answers rest on the master rows having been copied in
 * first: before that a quest has no sessions and no trophies. The group's questions go through
 * `questDetails`, so they suit events rather than chapters, and they need that list to be free of
 * nulls.
 */
#include "story/quests/quest_data.h"

#include "story/quests/master/quest_info.h"
#include "units/player/player_data_call.h"

namespace drevan {

// An explicit specialization has to be declared before the first use that would instantiate the
// template, so this stands above the schema of the groups, which hold lists of these pointers.
template <>
const Type& TypeOf<std::shared_ptr<QuestData>>() {
    static constexpr Type type = detail::DescribeOptional<std::shared_ptr<QuestData>, QuestData>();
    return type;
}

SCHEMA(QuestAchievementData, FIELDS(title, deatil, rate, reward, rewardNum, isClear));
SCHEMA(QuestAchievementGroupData, FIELDS(allClearAchievement, clearAchievements));

namespace {

// Keeps the order of `own` but returns the pointers of `masters`; a quest that the masters lack is
// dropped. Own ids 3, 1, 9 against masters 1, 2, 3 give the masters' 3 and 1. Neither list may
// hold a null.
QuestDataList SameQuests(const QuestDataList& own, const QuestDataList& masters) {
    QuestDataList same;
    for (const auto& quest : own) {
        std::ranges::copy_if(masters, std::back_inserter(same),
                             [&](const auto& master) { return master->id == quest->id; });
    }
    return same;
}

} // namespace

SCHEMA(QuestData, FIELDS(questGroupId, questId, difficulty, unlockType, isCleared, clearedTrophyList, releaseTimeList,
                         releaseSetting, isNew, isStory, id, name, stamina, coin, questIndex, expRank, expUnit,
                         achivementCrearJewelNum, openingNextIds, sessionList, trophyDatas, achievementData, fieldID,
                         position, nextID1, nextID2, nextID3));
SCHEMA(QuestGroupData,
       FIELDS(id, index, bannerURL, name, storyCategory, category, playOnceOnly, questDetails, normal, hard, hell,
              difficulty, isNew, isClear, isComplete, bonusIndex, period, limit, unitName, eventInfo));
SCHEMA(QuestManagerData, FIELDS(lastDailySneakLimit, storyQuest, eventQuest, activeQuestGroupIds));

/// The login's answer carries the player's quests as the end of a battle does.
const RegisteredRecord<LoginQuestRecord>::Maker<QuestManagerData> loginQuests;

int QuestData::InfoCompare(const QuestInfo* x, const QuestInfo* y) {
    if (!x || !y) {
        return 0;
    }
    return x->questIndex > y->questIndex ? 1 : -1;
}

bool QuestData::IsQuestOpen() const {
    return std::ranges::any_of(releaseTimeList, [](const ReleaseTime& period) { return period.IsOpen(); });
}

// Periods that are closed at `now` do not count: with open ones ending at 500 and 300 and a closed
// one ending at 100, the result is 300.
int QuestData::GetExpireUtc(int now) const {
    int expiry = ReleaseTime::PermanentTime;
    for (const ReleaseTime& period : releaseTimeList) {
        if (period.IsOpen(now)) {
            expiry = std::min(expiry, period.expireUtcTime);
        }
    }
    return expiry;
}

bool QuestData::IsTrophyClear(int trophyId) const {
    return std::ranges::count(clearedTrophyList, trophyId) > 0;
}

// A quest with no trophies at all is also all clear, which includes one that `CastQuestInfo` has
// not filled yet.
bool QuestData::IsAllTrophyClear() const {
    // A trophy without a row can never be cleared, so it does not keep the quest from being all clear.
    return std::ranges::all_of(trophyDatas,
                               [this](const auto& trophy) { return !trophy || IsTrophyClear(trophy->id); });
}

bool QuestGroupData::IsValid() const {
    // The test for emptiness is needed because `none_of` holds for an empty list. Sessions come
    // only from the master row, so an empty `sessionList` tells of a quest that was not completed.
    return !questDetails.empty() &&
           std::ranges::none_of(questDetails, [](const auto& quest) { return quest->sessionList.empty(); });
}

bool QuestGroupData::IsPlayonceClear() const {
    return playOnceOnly && std::ranges::all_of(questDetails, &QuestData::IsCleared);
}

bool QuestGroupData::IsOpenSuddenEvent() const {
    return std::ranges::any_of(questDetails, [](const auto& quest) {
        // Both conditions must hold for the same quest.
        return (quest->unlockType == 1 || quest->unlockType == 2) && quest->IsQuestOpen();
    });
}

bool QuestGroupData::IsEventOpen() const {
    return std::ranges::any_of(questDetails, &QuestData::IsQuestOpen);
}

// The id, `questDetails` and the player's flags of this group stay as they are. The three lists
// come to share the master's quest objects, so a later change to one of them shows in both groups.
void QuestGroupData::CastMasterQuestGroupData(const QuestGroupData& master) {
    index = master.index;
    name = master.name;
    category = master.category;
    playOnceOnly = master.playOnceOnly;
    difficulty = master.difficulty;
    normal = SameQuests(normal, master.normal);
    hard = SameQuests(hard, master.hard);
    hell = SameQuests(hell, master.hell);
}

} // namespace drevan
