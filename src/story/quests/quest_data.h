#pragma once

#include "api/time/release_time.h"
#include "battle/flow/quest_data_type.h"
#include "battle/rules/quest_trophy_info.h"
#include "engine/core/callback.h"
#include "story/quests/quest_release_setting.h"

namespace drevan {

struct QuestInfo;

/// One line of a quest's trophy panel, as text ready to show.
struct QuestAchievementData {
    std::string title;
    std::string deatil;
    std::string rate;
    std::string reward;
    int rewardNum = 0;
    bool isClear = false;
    RECORD(QuestAchievementData);
};

/// A quest's trophy panel: its all-clear line and a line for each trophy.
struct QuestAchievementGroupData {
    QuestAchievementData allClearAchievement;
    std::vector<QuestAchievementData> clearAchievements;
    RECORD(QuestAchievementGroupData);
};

/// A quest as the player has it: the server's record, completed from the master tables.
struct QuestData {
    void CastQuestInfo(const QuestInfo& info);
    /// Not an order to sort by: equal indexes give -1.
    static int InfoCompare(const QuestInfo* x, const QuestInfo* y);

    bool IsCleared() const { return isCleared > 0; }
    /// True of a quest that is listed but locked.
    bool IsSatisfiedCondition() const { return unlockType == 3; }
    bool IsQuestOpen() const;
    /// When the first of the periods that are open then ends; the permanent time if none is.
    int GetExpireUtc(int now) const;
    bool IsTrophyClear(int trophyId) const;
    bool IsAllTrophyClear() const;

    // From the server.
    int questGroupId = 0;
    int questId = 0;
    int difficulty = 0;
    /// 1 and 2 mark sudden events.
    int unlockType = 0;
    int isCleared = 0;
    std::vector<int> clearedTrophyList;
    std::vector<ReleaseTime> releaseTimeList;
    QuestReleaseSetting releaseSetting;
    bool isNew = false;
    bool isStory = false;

    // From the master row.
    int id = 0;
    std::string name;
    int stamina = 0;
    int coin = 0;
    int questIndex = 0;
    int expRank = 0;
    int expUnit = 0;
    int achivementCrearJewelNum = 0;
    std::vector<int> openingNextIds;
    std::vector<int> sessionList;
    /// One entry for each of the row's trophy ids, in order; null where the trophy has no row, so that the
    /// entries keep their places beside the quest's trophy slots.
    std::vector<std::shared_ptr<QuestTrophyInfo>> trophyDatas;

    // Set by the pages, carried with the quest.
    QuestAchievementGroupData achievementData;
    std::string fieldID;
    int position = 0;
    int nextID1 = 0;
    int nextID2 = 0;
    int nextID3 = 0;
    RECORD(QuestData);
};

using QuestDataList = std::vector<std::shared_ptr<QuestData>>;

/// A chapter with its three difficulties, or an event with its `questDetails`.
struct QuestGroupData {
    /// Whether it has quests and all have been completed from their rows.
    bool IsValid() const;
    bool IsPlayonceClear() const;
    bool IsOpenSuddenEvent() const;
    bool IsEventOpen() const;
    /// Takes the master's description, and its records for the quests that this group has.
    void CastMasterQuestGroupData(const QuestGroupData& master);

    int id = 0;
    int index = 0;
    std::string bannerURL;
    std::string name;
    QuestStoryType storyCategory = QuestStoryType::None;
    int category = 0;
    bool playOnceOnly = false;
    QuestDataList questDetails;
    QuestDataList normal;
    QuestDataList hard;
    QuestDataList hell;
    DifficaltyType difficulty = DifficaltyType::Event;
    bool isNew = false;
    bool isClear = false;
    bool isComplete = false;
    int bonusIndex = 0;
    int period = 0;
    int limit = 0;
    std::string unitName;
    std::string eventInfo;
    QuestStoryPosType posType = QuestStoryPosType::Left;
    QuestStoryArrowType arrowType = QuestStoryArrowType::None;
    RECORD(QuestGroupData);
};

using QuestGroupDataList = std::vector<std::shared_ptr<QuestGroupData>>;

/// All of the player's quests.
struct QuestManagerData {
    /// Tells that the day's plays are back.
    static void OpenDailyRecoveryDialog(Callback<void()> closeCallback = {});

    /// Plays left today in daily groups.
    int lastDailySneakLimit = 0;
    QuestGroupDataList storyQuest;
    QuestGroupDataList eventQuest;
    std::vector<int> activeQuestGroupIds;
    RECORD(QuestManagerData);
};

/// The quests of one difficulty.
struct DifficultyQuestData {
    int index = 0;
    QuestDataList questDetails;
};

/// A chapter at one difficulty, as the chapter map lists it.
struct QuestGroupDataDx {
    DifficaltyType type = DifficaltyType::Event;
    int index = 0;
    std::string name;
    int category = 0;
    int questDataMaxCount = 0;
    QuestDataList questData;
};

} // namespace drevan
