/*
 * Lets the battle ask about quests without knowing the quest tables. Rules, group effects and raid
 * names come from the hub's master tables, while cleared trophies and event names come from the
 * player's quest carried in BattleInfo. The holder is looked up again on each call and may be
 * null, in which case the answer is an empty value instead of a failure.
 */
#include "battle/flow/battle_info.h"
#include "battle/flow/quest_battle_link.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_master_data.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_data.h"
#include "story/quests/trophies/quest_achievement.h"

namespace drevan {
namespace {

/// "Chapter #001 - 3": a story quest's group name, group index and quest index, as the player's quests have them.
std::string StoryQuestName(int questId, int difficulty) {
    std::string name;
    int groupIndex = 0;
    int questIndex = 0;
    if (HomeHub().questData) {
        for (const std::shared_ptr<QuestGroupData>& group : HomeHub().questData->storyQuest) {
            // Difficulties 1 to 3 pick a list, and any other value skips every group.
            const QuestDataList* quests = difficulty == 1   ? &group->normal
                                          : difficulty == 2 ? &group->hard
                                          : difficulty == 3 ? &group->hell
                                                            : nullptr;
            if (!quests) {
                continue;
            }
            for (const std::shared_ptr<QuestData>& quest : *quests) {
                // The search runs on after a match, so if an id occurs twice the last one names
                // the quest.
                if (quest && quest->id == questId) {
                    name = group->name;
                    groupIndex = group->index;
                    questIndex = quest->questIndex;
                }
            }
        }
    }
    // The group index is padded to three digits, so 12 reads "#012". A quest that was not found
    // still gives a text, " #000 - 0".
    return Format("{0} #{1:D3} - {2}", name, groupIndex, questIndex);
}

/// Answers the battle from the hub's quest tables and the player's quest, as they stand when it asks.
class HubQuestBattleLink final : public QuestBattleLink {
public:
    std::shared_ptr<QuestParam> LoadQuestParam(int groupIndex, int questId, const std::vector<SessionSetting>& sessions,
                                               const BattleInfo& battle, const UnitTables& units) const override {
        const auto& holder = MasterDataHub().questMasterHolder;
        return holder ? holder->LoadQuestData(groupIndex, questId, sessions, battle, units) : nullptr;
    }

    bool CanLoadQuestParam(int questId, const std::vector<SessionSetting>& sessions) const override {
        const auto& holder = MasterDataHub().questMasterHolder;
        return holder && holder->CanLoadQuestParam(questId, sessions);
    }

    int GroupBattleEffect(int questGroupId) const override {
        const auto& holder = MasterDataHub().questMasterHolder;
        const auto group = holder ? holder->GetQuestGroupInfo(questGroupId) : nullptr;
        // Zero stands for both a missing table and an unknown group, so the caller cannot tell
        // them from a group whose effect is 0.
        return group ? group->battleeffect : 0;
    }

    std::vector<int> OpenTrophyIds(const BattleInfo& battle) const override {
        const auto& holder = MasterDataHub().questMasterHolder;
        const auto quest = holder ? holder->GetQuestInfo(battle.questId) : nullptr;
        // Both sides are needed: the table lists the quest's trophies, and the player's quest
        // knows which are cleared.
        if (!quest || !battle.questData) {
            return {};
        }
        std::vector<int> open;
        // The table's order is kept: trophies 4, 5 and 6 with 5 cleared give 4 and 6.
        std::ranges::copy_if(quest->trophyIDs, std::back_inserter(open),
                             [&](int id) { return !battle.questData->IsTrophyClear(id); });
        return open;
    }

    std::optional<std::string> QuestName(const BattleInfo& battle) const override {
        // Each category has its own source for the name. Nullopt means that there is no name to
        // show; a story quest does not return it, since StoryQuestName makes a text in every case.
        switch (battle.questCategory) {
        case QuestType::Event: return battle.questData ? std::optional(battle.questData->name) : std::nullopt;
        case QuestType::Story: return StoryQuestName(battle.questId, battle.questDifficulty);
        case QuestType::Raid: {
            const auto& holder = MasterDataHub().questMasterHolder;
            const auto quest = holder ? holder->GetQuestInfo(battle.questId) : nullptr;
            return quest ? std::optional(Localize(quest->nameTag())) : std::nullopt;
        }
        default: return std::nullopt;
        }
    }

    void ShowTrophies(SceneObject& panel, const BattleInfo& battle) const override {
        // A panel without the trophy component is left as it is.
        if (const Ref<QuestAchievement> trophies = panel.GetComponent<QuestAchievement>()) {
            trophies->SetData(battle.questData, false);
        }
    }
};

// Nothing here calls the class by name; constructing this object at program start hands its
// factory over. The written return type is needed to turn the derived pointer into one to the
// base.
const QuestBattleLink::Maker battles{
    []() -> std::unique_ptr<QuestBattleLink> { return std::make_unique<HubQuestBattleLink>(); }};

} // namespace
} // namespace drevan
