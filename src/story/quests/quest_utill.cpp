/*
 * Joins quests to their master rows. Server groups are completed in place, matched by their index
 * to the rows' `sortIndex`, while local groups are built from the rows alone. The lookups by quest
 * id at the end search such a local build, so they know nothing of the player's progress, and each
 * call builds all the groups anew.
 */
#include "story/quests/quest_utill.h"

#include "api/game_link.h"
#include "battle/rules/battle_master_tables.h"
#include "data/text/localize.h"
#include "story/quests/master/quest_master_holder.h"
#include "units/master/master_data_holder.h"

namespace drevan {

// Overwrites only what comes from the row; the server's fields, such as `isCleared` and the
// release times, are kept. It can be run again on the same quest, because the lists are replaced
// and not added to.
void QuestData::CastQuestInfo(const QuestInfo& info) {
    id = info.id;
    name = Localize(info.nameTag());
    stamina = info.stamina;
    questIndex = info.questIndex;
    coin = info.rewordCoin;
    expRank = info.rewardUserExp;
    expUnit = info.rewardUnitExp;
    openingNextIds = info.openingNext;
    achivementCrearJewelNum = info.rewardJewel;
    trophyDatas.clear();
    for (const int trophyId : info.trophyIDs) {
        const auto trophy = MasterData().Part<BattleMasterTables>().GetTrophyInfo(trophyId);
        trophyDatas.push_back(trophy ? std::make_shared<QuestTrophyInfo>(*trophy) : nullptr);
    }
    sessionList = info.sessionIDs;
    // Ids of zero or less stand for no session. `IsValid` looks for an empty list, so they must
    // not remain.
    std::erase_if(sessionList, [](int sessionId) { return sessionId <= 0; });
}

namespace QuestUtill {
namespace {

using QuestArray = QuestDataList QuestGroupData::*;

// The first three must stay in the order of the story difficulties, because `ArrayOf` uses the
// difficulty less one as the index.
constexpr std::array<QuestArray, 4> kQuestArrays = {&QuestGroupData::normal, &QuestGroupData::hard,
                                                    &QuestGroupData::hell, &QuestGroupData::questDetails};

void Describe(QuestGroupData& group, const QuestGroupInfo& info) {
    group.name = Localize(QuestInfo::GetNameTag(info.id));
    group.category = info.category;
    group.storyCategory = info.storyCategory;
    group.difficulty = info.difficalty;
    group.playOnceOnly = info.playOnceOnly;
}

void Complete(QuestGroupData& group, const QuestGroupInfo& info, std::initializer_list<QuestArray> arrays) {
    group.id = info.id;
    Describe(group, info);
    for (const QuestArray array : arrays) {
        // Nulls go first, since the loop below and later users read through each pointer.
        std::erase(group.*array, nullptr);
        for (const auto& quest : group.*array) {
            const auto row = QuestMasters().GetQuestInfo(quest->questId);
            // A chapter is completed once for each of its rows, and each pass fills only the
            // quests of its own row. A quest without a matching row keeps id 0 if it was new, and
            // an empty `sessionList`.
            if (row && row->questGroup == info.id) {
                quest->CastQuestInfo(*row);
            }
        }
    }
}

/// Null for a tutorial group, whose quests are listed nowhere.
QuestArray ArrayOf(const QuestGroupInfo& info) {
    if (info.GetQuestType() == QuestType::Story && QuestGroupInfo::IsStoryDifficultyType(info.difficalty)) {
        // Difficulty 1 takes index 0, the `normal` list.
        return kQuestArrays[int(info.difficalty) - 1];
    }
    return info.GetQuestType() == QuestType::Event ? &QuestGroupData::questDetails : nullptr;
}

QuestDataList MasterQuests(int groupId) {
    auto rows = QuestMasters().GetQuestInfos(groupId);
    // Rows with equal `questIndex` keep the order in which the tables gave them.
    std::ranges::stable_sort(rows, {}, &QuestInfo::questIndex);
    QuestDataList quests;
    for (const auto& row : rows) {
        quests.emplace_back(std::make_shared<QuestData>())->CastQuestInfo(*row);
    }
    return quests;
}

std::pair<std::shared_ptr<QuestGroupData>, QuestArray> Locate(const QuestGroupDataList& groups, int questId) {
    for (const auto& group : groups) {
        for (const QuestArray array : kQuestArrays) {
            if (std::ranges::count((*group).*array, questId, &QuestData::id) > 0) {
                return {group, array};
            }
        }
    }
    // Both halves are null here, so a caller may test either one.
    return {};
}

} // namespace

std::shared_ptr<QuestManagerData> GetServerDataConvert(std::shared_ptr<QuestManagerData> data) {
    const bool isTutorialUser = GameLink::Get().tutorial().isUser;
    std::erase(data->storyQuest, nullptr);
    for (const auto& group : data->storyQuest) {
        // Each difficulty has a row of its own; the last one describes the chapter.
        for (const auto& info : QuestMasters().questGroupInfoList()) {
            // For a tutorial user only tutorial rows count, so the other chapters are left as the
            // server sent them. `data` itself must not be null.
            if (info->sortIndex == group->index && (!isTutorialUser || info->GetQuestType() == QuestType::Tutorial)) {
                Complete(*group, *info, {&QuestGroupData::normal, &QuestGroupData::hard, &QuestGroupData::hell});
            }
        }
    }
    return data;
}

QuestGroupDataList GetServerEventDataConvert(QuestGroupDataList eventQuest) {
    std::erase(eventQuest, nullptr);
    const auto& infos = QuestMasters().questGroupInfoList();
    for (const auto& group : eventQuest) {
        // Unlike a chapter, an event group takes the first row with its index and no other. A
        // group without a row stays in the list, uncompleted.
        if (const auto info = std::ranges::find(infos, group->index, &QuestGroupInfo::sortIndex); info != infos.end()) {
            Complete(*group, **info, {&QuestGroupData::questDetails});
        }
    }
    return eventQuest;
}

QuestGroupDataList GetLocalConvertGroupData() {
    QuestGroupDataList groups;
    for (const auto& info : QuestMasters().questGroupInfoList()) {
        auto group = std::ranges::find(groups, info->sortIndex, &QuestGroupData::index);
        if (group == groups.end()) {
            // `insert` may move the vector's storage, so `group` takes the iterator it returns.
            // The first row with an index describes the group.
            group = groups.insert(group, std::make_shared<QuestGroupData>());
            (*group)->index = info->sortIndex;
            Describe(**group, *info);
        }
        // Groups that share an index share the list: event groups may, and none of their quests is dropped.
        if (const QuestArray array = ArrayOf(*info)) {
            std::ranges::move(MasterQuests(info->id), std::back_inserter((**group).*array));
        }
    }
    return groups;
}

int GetNextQuestID(int id) {
    const QuestGroupDataList groups = GetLocalConvertGroupData();
    const QuestArray array = Locate(groups, id).second;
    if (!array) {
        return 0;
    }
    for (const auto& group : groups) {
        for (const auto& quest : (*group).*array) {
            // The link is read backwards: the first of a quest's `openingNextIds` names the quest
            // before it. If quest 12 has a list starting with 11, the answer for 11 is 12. Only
            // lists of the same difficulty are searched, but in all groups.
            if (!quest->openingNextIds.empty() && quest->openingNextIds.front() == id) {
                return quest->id;
            }
        }
    }
    return 0;
}

QuestDataList GetQuestGroup(int questId) {
    // The list of groups is a temporary that is gone after this line; the returned pointer keeps
    // the found group alive for the copy below.
    const auto [group, array] = Locate(GetLocalConvertGroupData(), questId);
    return group ? (*group).*array : QuestDataList();
}

} // namespace QuestUtill
} // namespace drevan
