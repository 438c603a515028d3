#pragma once

#include "battle/rules/quest_enums.h"
#include "battle/rules/quest_type.h"
#include "data/master/base_info.h"

namespace drevan {

/// A row of "QuestTable".
struct QuestInfo : BaseInfo {
    void LoadRecord(const TableRow& row) override;

    bool HasPrologue() const { return !prologueEventID.empty(); }
    bool HasEpilogue() const { return !epilogueEventID.empty(); }
    bool HasPrologueBattle() const { return !prologueBattleEventID.empty(); }
    bool HasEpilogueBattle() const { return !epilogueBattleEventID.empty(); }
    bool IsAnyBattleStory() const { return HasPrologueBattle() || HasEpilogueBattle(); }
    bool IsAnyStory() const { return HasPrologue() || HasEpilogue() || IsAnyBattleStory(); }
    std::array<std::string, 4> GetAllStory() const;

    /// The text key of the group's name; a quest has no name of its own.
    std::string nameTag() const { return GetNameTag(questGroup); }
    static std::string GetNameTag(int groupId);
    /// Without the empty slots.
    std::vector<int> GetSessionIds() const;

    int id = 0;
    std::string textTag;
    int questGroup = 0;
    int questIndex = 0;
    int stamina = 0;
    int rewordCoin = 0;
    int rewardUserExp = 0;
    int rewardUnitExp = 0;
    /// For clearing all of its trophies.
    int rewardJewel = 0;
    /// The first entry is the quest that comes before this one.
    std::vector<int> openingNext;
    int positionID = 0;
    std::vector<int> sessionIDs;
    std::vector<int> trophyIDs;
    int bloodGroupID = 0;
    int bloodConditionID = 0;
    // Story files: before and after the battle, and inside it around the boss.
    std::string prologueEventID;
    std::string epilogueEventID;
    std::string prologueBattleEventID;
    std::string epilogueBattleEventID;
    RECORD(QuestInfo, BaseInfo);
};

/// What every kind of quest group has.
struct BaseQuestGroupInfo : BaseInfo {
    void LoadRecord(const TableRow& row) override;

    int id = 0;
    bool enable = false;
    RECORD(BaseQuestGroupInfo, BaseInfo);
};

/// A row of "QuestGroupTable": a chapter at one difficulty, or an event.
struct QuestGroupInfo : BaseQuestGroupInfo {
    using DifficaltyType = drevan::DifficaltyType;

    /// The `category2` of groups that may be played only so often a day.
    static constexpr int kDailyCategory2 = 3;

    void LoadRecord(const TableRow& row) override;

    QuestType GetQuestType() const { return QuestType(category); }
    static bool IsStoryDifficultyType(DifficaltyType difficulty) {
        return difficulty >= DifficaltyType::Normal && difficulty <= DifficaltyType::Hell;
    }

    int category = 0;
    int category2 = 0;
    QuestStoryType storyCategory = QuestStoryType::None;
    /// What the server calls the group by. The difficulties of a chapter share it.
    int sortIndex = 0;
    bool playOnceOnly = false;
    DifficaltyType difficalty = DifficaltyType::Event;
    /// When positive, an ability that acts in every battle of the group.
    int battleeffect = 0;
    RECORD(QuestGroupInfo, BaseQuestGroupInfo);
};

/// A row of "SessionTable": one wave of a battle.
struct SessionInfo : BaseInfo {
    void LoadRecord(const TableRow& row) override;

    /// The groups that the server may pick.
    std::vector<int> GetValidEnemyGroupIds() const;

    int id = 0;
    int bgID = 0;
    int bgmId = 0;
    int skyboxID = 0;
    int shadowX = 0;
    int shadowY = 0;
    std::string shadowColor;
    std::vector<int> enemyGroup;
    std::vector<int> enemyGroupProb;
    // Percentages, for regular enemies.
    int factorHP = 0;
    int factorAttack = 0;
    int factorBreak = 0;
    int factorBent = 0;
    int factorDef = 0;
    int weaponLevel = 0;
    RECORD(SessionInfo, BaseInfo);
};

} // namespace drevan
