#pragma once

#include "data/master/master_data_holder_base.h"
#include "story/quests/master/quest_drop_list.h"
#include "story/quests/master/quest_info.h"

namespace drevan {

struct BattleInfo;
struct DifficultyQuestData;
struct EnemyGroupInfo;
struct EnemyUnitInfo;
struct QuestParam;
struct SessionSetting;
struct UnitTables;

/// The master tables of quests, their waves, enemies and drops. Reach it with `QuestMasters()`.
/// A row that is not there is null, and a list of rows empty.
class QuestMasterHolder : public MasterDataHolderBase {
public:
    using Quests = std::vector<std::shared_ptr<const QuestInfo>>;
    using Groups = std::vector<std::shared_ptr<const QuestGroupInfo>>;
    using Enemies = std::vector<std::shared_ptr<const EnemyUnitInfo>>;

    Routine LoadMasterTables();
    /// The second half of the load: decodes what is in the cache.
    void LoadCachedTables();

    const Quests& questInfoList() const { return quests.rows(); }
    const Groups& questGroupInfoList() const { return groups.rows(); }
    auto GetQuestInfo(int questId) const { return quests.Find(questId); }
    auto GetQuestGroupInfo(int groupId) const { return groups.Find(groupId); }
    auto GetSessionInfo(int sessionId) const { return sessions.Find(sessionId); }
    auto GetEnemyGroupInfo(int groupId) const { return enemyGroups.Find(groupId); }
    auto GetEnemyInfo(int enemyId) const { return enemies.Find(enemyId); }
    /// In table order.
    Quests GetQuestInfos(int questGroupId) const;
    bool CheckQuestType(int groupId, QuestType questType) const;

    /// Of every group that may appear.
    Enemies GetSessionAllOfEnemies(int sessionId) const;
    /// The bosses of the quest's last wave.
    Enemies GetQuestBossUnits(int questId) const;
    /// Those of the group's last quest in table order.
    Enemies GetQuestGroupBossUnits(int questGroupId) const;
    bool HasWeakpointQuestBoss(int questId) const;

    // Battle parameters (quest_param.cpp). `episode` is a quest id; `battle` is the battle they are for, whose raid
    // gives its boss the raid's values. The enemies are built with `units`, and their body parts from this holder's
    // enemy rows.
    std::shared_ptr<QuestParam> LoadQuestData(int chapter, int episode,
                                              const std::vector<SessionSetting>& sessionSettings,
                                              const BattleInfo& battle, const UnitTables& units) const;
    /// Null when a row or a setting is missing.
    std::shared_ptr<QuestParam> LoadQuestParam(int id, const std::vector<SessionSetting>& sessionSettings,
                                               const BattleInfo& battle, const UnitTables& units) const;
    /// Whether the quest has every row and setting that `LoadQuestParam` needs, found without building it: a build
    /// draws on the random source, which a battle's course then depends on.
    bool CanLoadQuestParam(int id, const std::vector<SessionSetting>& sessionSettings) const;

    std::vector<QuestDropList> GetQuestGroupDrop(int questGroupId) const;
    /// The quests of those groups that can drop the item.
    Quests GetQuestDrop(const std::vector<int>& questGroupIds, const ItemData& dropItem) const;

    /// Of the chapters that the server offers, those that follow each other without a gap and are on offer at the
    /// lower difficulties too. From then on the list by book leaves the others out.
    std::vector<int> GetValidActiveQuestGroupIds(const std::vector<int>& groupIds);
    Groups GetQuestGroupInfoList(QuestStoryType type, DifficaltyType difficalty) const;
    /// The story chapters of all books.
    Groups GetQuestGroupInfoList(DifficaltyType difficalty) const;

    /// Copies the player's progress and the open periods.
    static void CastEventMasterQuest(const DifficultyQuestData& masterQuests, const DifficultyQuestData& eventQuests);

    MasterTable<QuestInfo> quests;
    MasterTable<QuestGroupInfo> groups;
    MasterTable<SessionInfo> sessions;
    MasterTable<EnemyGroupInfo> enemyGroups;
    MasterTable<EnemyUnitInfo> enemies;

private:
    std::shared_ptr<QuestParam> LoadQuestParamInternal(int id, const std::vector<SessionSetting>& sessionSettings,
                                                       const BattleInfo& battle, const UnitTables& units) const;
    int ValidMaxIndex(QuestStoryType type, DifficaltyType difficalty) const;

    std::map<int, QuestGroupDropList> questDropDics;
    /// The sort index of the last valid chapter.
    std::map<std::pair<QuestStoryType, DifficaltyType>, int> _validMaxIndex;
};

/// The hub's.
QuestMasterHolder& QuestMasters();

} // namespace drevan
