/*
 * Loads the quest tables and answers lookups that join them: a quest leads to its sessions, a
 * session to its enemy groups, and those to their enemies. LoadCachedTables has to fill the tables
 * before the lookups can find anything. GetValidActiveQuestGroupIds also stores a limit for each
 * book and difficulty, which the list by book applies afterwards, so calling it changes what that
 * list returns.
 */
#include "story/quests/master/quest_master_holder.h"

#include "battle/rules/enemy_group_info.h"
#include "story/quests/quest_data.h"
#include "units/master/enemy_unit_info.h"

namespace drevan {
namespace {

// Copies pointers, not rows, and keeps the table's order, on which GetQuestGroupBossUnits relies
// when it takes the last quest.
template <class T, class Test>
std::vector<std::shared_ptr<const T>> Where(const MasterTable<T>& table, Test test) {
    std::vector<std::shared_ptr<const T>> rows;
    std::ranges::copy_if(table, std::back_inserter(rows), [&](const auto& row) { return test(*row); });
    return rows;
}

/// The end of the unbroken run of sort indexes that begins at the lowest active one; 0 when none is active.
int GetValidMaxIndex(const QuestMasterHolder::Groups& chapters, const std::vector<int>& activeIds) {
    // The set sorts the indexes and drops repeats, so its first element is the lowest. With active
    // indexes 1, 2, 3 and 5 the walk starts at 1 and stops at 3, because 4 is missing.
    std::set<int> indexes;
    for (const auto& chapter : chapters) {
        if (std::ranges::count(activeIds, chapter->id) > 0) {
            indexes.insert(chapter->sortIndex);
        }
    }
    int last = indexes.empty() ? 0 : *indexes.begin();
    while (indexes.contains(last + 1)) {
        ++last;
    }
    return last;
}

} // namespace

Routine QuestMasterHolder::LoadMasterTables() {
    co_await LoadMasterTableAll();
    LoadCachedTables();
}

void QuestMasterHolder::LoadCachedTables() {
    LoadFromCache(quests, "QuestTable");
    LoadFromCache(groups, "QuestGroupTable");
    LoadFromCache(sessions, "SessionTable");
    LoadFromCache(enemyGroups, "EnemyGroupTable");
    LoadFromCache(enemies, "EnemyUnitTable");
    // The old drops are cleared only when new ones were decoded; otherwise the earlier ones stay
    // in use. Should a group id repeat, emplace keeps the first.
    if (auto drops = LoadPackedMasterTableFromCache<QuestGroupDropList>("EnemyDropTable")) {
        questDropDics.clear();
        for (const QuestGroupDropList& group : *drops) {
            questDropDics.emplace(group.GetId(), group);
        }
    }
    // Has to come last, since the loads above read from the cache.
    ClearCache();
}

QuestMasterHolder::Quests QuestMasterHolder::GetQuestInfos(int questGroupId) const {
    return Where(quests, [&](const QuestInfo& quest) { return quest.questGroup == questGroupId; });
}

bool QuestMasterHolder::CheckQuestType(int groupId, QuestType questType) const {
    const auto group = GetQuestGroupInfo(groupId);
    return group && group->GetQuestType() == questType;
}

QuestMasterHolder::Enemies QuestMasterHolder::GetSessionAllOfEnemies(int sessionId) const {
    Enemies all;
    const auto session = GetSessionInfo(sessionId);
    for (const int groupId : session ? session->GetValidEnemyGroupIds() : std::vector<int>()) {
        if (const auto group = GetEnemyGroupInfo(groupId)) {
            for (const int enemyId : group->GetEnemies()) {
                all.push_back(GetEnemyInfo(enemyId));
            }
        }
    }
    // An enemy id without a row added a null above. Removing those here lets GetQuestBossUnits
    // dereference the entries without a check. An enemy that stands in two groups stays listed
    // twice.
    std::erase(all, nullptr);
    return all;
}

QuestMasterHolder::Enemies QuestMasterHolder::GetQuestBossUnits(int questId) const {
    const auto quest = GetQuestInfo(questId);
    if (!quest || quest->GetSessionIds().empty()) {
        return {};
    }
    // The empty slots are already gone, so sessions {7, 8, -1} lead to session 8.
    Enemies bosses = GetSessionAllOfEnemies(quest->GetSessionIds().back());
    std::erase_if(bosses, [](const auto& enemy) { return enemy->enemyRank != EnemyRank::Boss; });
    return bosses;
}

QuestMasterHolder::Enemies QuestMasterHolder::GetQuestGroupBossUnits(int questGroupId) const {
    const Quests members = GetQuestInfos(questGroupId);
    return members.empty() ? Enemies() : GetQuestBossUnits(members.back()->id);
}

bool QuestMasterHolder::HasWeakpointQuestBoss(int questId) const {
    return std::ranges::any_of(GetQuestBossUnits(questId), &EnemyUnitInfo::HasWeak);
}

std::vector<QuestDropList> QuestMasterHolder::GetQuestGroupDrop(int questGroupId) const {
    const auto found = questDropDics.find(questGroupId);
    return found == questDropDics.end() ? std::vector<QuestDropList>() : found->second.GetDropList();
}

QuestMasterHolder::Quests QuestMasterHolder::GetQuestDrop(const std::vector<int>& questGroupIds,
                                                          const ItemData& dropItem) const {
    Quests sources;
    for (const int groupId : questGroupIds) {
        for (const QuestDropList& drops : GetQuestGroupDrop(groupId)) {
            // A drop row whose quest is not in the table is passed over.
            if (const auto quest = GetQuestInfo(drops.GetId()); quest && drops.CheckDrop(dropItem)) {
                sources.push_back(quest);
            }
        }
    }
    return sources;
}

// `last` is carried from Normal through Hard to Hell and can only shrink, so a higher difficulty
// does not reach beyond a lower one. If the runs end at 5, 7 and 3, the limits become 5, 5 and 3.
// The order of the difficulties therefore matters, while each book starts afresh.
std::vector<int> QuestMasterHolder::GetValidActiveQuestGroupIds(const std::vector<int>& groupIds) {
    std::vector<int> valid;
    for (const auto book : {QuestStoryType::First, QuestStoryType::Vantle, QuestStoryType::Orsk}) {
        int last = std::numeric_limits<int>::max();
        for (const auto difficulty : {DifficaltyType::Normal, DifficaltyType::Hard, DifficaltyType::Hell}) {
            // This overload ignores the stored limits, so a repeated call is not narrowed by the
            // result of the one before.
            Groups chapters = GetQuestGroupInfoList(difficulty);
            std::erase_if(chapters, [&](const auto& group) { return !group->enable || group->storyCategory != book; });
            last = std::min(last, GetValidMaxIndex(chapters, groupIds));
            _validMaxIndex[{book, difficulty}] = last;
            for (const auto& chapter : chapters) {
                if (last > 0 && chapter->sortIndex <= last) {
                    valid.push_back(chapter->id);
                }
            }
        }
    }
    return valid;
}

int QuestMasterHolder::ValidMaxIndex(QuestStoryType type, DifficaltyType difficalty) const {
    const auto found = _validMaxIndex.find({type, difficalty});
    // The -1 tells a pair that was not computed yet from one that was computed as 0.
    return found == _validMaxIndex.end() ? -1 : found->second;
}

QuestMasterHolder::Groups QuestMasterHolder::GetQuestGroupInfoList(QuestStoryType type,
                                                                   DifficaltyType difficalty) const {
    // Limits apply only to story difficulties, and only once GetValidActiveQuestGroupIds has found
    // a chapter of the first book at Normal. Until then the list holds every group of that book
    // and difficulty.
    const bool isLimited = QuestGroupInfo::IsStoryDifficultyType(difficalty) &&
                           ValidMaxIndex(QuestStoryType::First, DifficaltyType::Normal) >= 1;
    return Where(groups, [&](const QuestGroupInfo& group) {
        return group.storyCategory == type && group.difficalty == difficalty &&
               (!isLimited || group.sortIndex <= ValidMaxIndex(type, difficalty));
    });
}

QuestMasterHolder::Groups QuestMasterHolder::GetQuestGroupInfoList(DifficaltyType difficalty) const {
    return Where(groups, [&](const QuestGroupInfo& group) {
        return group.GetQuestType() == QuestType::Story && group.difficalty == difficalty;
    });
}

// Writes through the pointers held in masterQuests, so the caller's details change although the
// argument is const. Details without a partner of the same id keep their values.
void QuestMasterHolder::CastEventMasterQuest(const DifficultyQuestData& masterQuests,
                                             const DifficultyQuestData& eventQuests) {
    for (const auto& master : masterQuests.questDetails) {
        for (const auto& quest : eventQuests.questDetails) {
            if (quest->questId == master->id) {
                master->isCleared = quest->isCleared;
                master->clearedTrophyList = quest->clearedTrophyList;
                master->releaseTimeList = quest->releaseTimeList;
            }
        }
    }
}

} // namespace drevan
