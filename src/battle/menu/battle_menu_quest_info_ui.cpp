#include "battle/menu/battle_menu_quest_info_ui.h"

#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/menu/drop_icons.h"
#include "battle/rules/game_status.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "home/home_data.h"
#include "shell/shared_objects_home.h"
#include "story/quests/master/quest_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_data.h"
#include "story/quests/trophies/quest_achievement.h"

namespace drevan {

SCHEMA(BattleMenuQuestInfoUI,
       FIELDS(_questNameText, _questEpisodeNumText, _currentSessionNumText, _maxSessionNumText, _materialIconTemplate,
              _materialIconContentRoot),
       OPTIONAL_FIELDS(_battleUI, _noDropObj, _questAchievement, _achievementTitle));

std::string BattleMenuQuestInfoUI::StoryQuestName(int questId, int difficulty) {
    std::string name;
    int groupIndex = 0;
    int questIndex = 0;
    if (HomeHub().homeData && HomeContents().questData) {
        for (const std::shared_ptr<QuestGroupData>& group : HomeContents().questData->storyQuest) {
            const QuestDataList* quests = difficulty == 1   ? &group->normal
                                          : difficulty == 2 ? &group->hard
                                          : difficulty == 3 ? &group->hell
                                                            : nullptr;
            if (!quests) {
                continue;
            }
            for (const std::shared_ptr<QuestData>& quest : *quests) {
                if (quest && quest->id == questId) {
                    name = group->name;
                    groupIndex = group->index;
                    questIndex = quest->questIndex;
                }
            }
        }
    }
    return Format("{0} #{1:D3} - {2}", name, groupIndex, questIndex);
}

void BattleMenuQuestInfoUI::SetData() {
    const BattleInfo& info = CurrentBattle();
    switch (info.questCategory) {
    case QuestType::Event:
        if (info.questData) {
            _questNameText->SetText(info.questData->name);
        }
        break;
    case QuestType::Story: _questNameText->SetText(StoryQuestName(info.questId, info.questDifficulty)); break;
    case QuestType::Raid:
        if (const auto quest = QuestMasters().GetQuestInfo(info.questId)) {
            _questNameText->SetText(Localize(quest->nameTag()));
        }
        break;
    default: break;
    }
    _questEpisodeNumText->SetText("");
    const GameStatus& status = *_battleUI->battleManager->gameStatus();
    _currentSessionNumText->SetText(Format("<color=red>{0}</color>", status.sessionIndex + 1));
    _maxSessionNumText->SetText(Format(" / {0}", status.maxSessionIndex + 1));
    ShowDropIcons(_materialIconList, _materialIconTemplate, _materialIconContentRoot,
                  _battleUI->battleManager->DropMilestones(), _noDropObj);
    const bool trophies = info.questCategory != QuestType::PvP && info.questCategory != QuestType::Raid;
    if (_achievementTitle) {
        _achievementTitle->SetActive(trophies);
    }
    if (_questAchievement) {
        _questAchievement->object().SetActive(trophies);
        if (trophies) {
            _questAchievement->SetData(info.questData, false);
        }
    }
}

} // namespace drevan
