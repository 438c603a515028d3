/*
 * Fills the quest page from the current battle on each SetData: name, session counter, drop icons
 * and trophy panel. SetBattleUI has to come first and the battle needs a game status, since both
 * are dereferenced straight away.
 */
#include "battle/menu/battle_menu_quest_info_ui.h"

#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/quest_battle_link.h"
#include "battle/hud/battle_ui.h"
#include "battle/menu/drop_icons.h"
#include "battle/rules/game_status.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(BattleMenuQuestInfoUI,
       FIELDS(_questNameText, _questEpisodeNumText, _currentSessionNumText, _maxSessionNumText, _materialIconTemplate,
              _materialIconContentRoot),
       OPTIONAL_FIELDS(_battleUI, _noDropObj, _questAchievement, _achievementTitle));

void BattleMenuQuestInfoUI::SetData() {
    const BattleInfo& info = CurrentBattle();
    const QuestBattleLink* quests = QuestBattleLink::Get();
    // Without a link or a name the text keeps what it had.
    if (const std::optional<std::string> name = quests ? quests->QuestName(info) : std::nullopt) {
        _questNameText->SetText(*name);
    }
    _questEpisodeNumText->SetText("");
    const GameStatus& status = *_battleUI->battleManager->gameStatus();
    // The indexes count from 0: sessionIndex 0 with maxSessionIndex 2 reads as 1 / 3.
    _currentSessionNumText->SetText(Format("<color=red>{0}</color>", status.sessionIndex + 1));
    _maxSessionNumText->SetText(Format(" / {0}", status.maxSessionIndex + 1));
    ShowDropIcons(_materialIconList, _materialIconTemplate, _materialIconContentRoot,
                  _battleUI->battleManager->DropMilestones(), _noDropObj);
    // PvP and raid hide both the title and the panel, and the link fills the panel only when it is
    // shown.
    const bool trophies = info.questCategory != QuestType::PvP && info.questCategory != QuestType::Raid;
    if (_achievementTitle) {
        _achievementTitle->SetActive(trophies);
    }
    if (_questAchievement) {
        _questAchievement->SetActive(trophies);
        if (trophies && quests) {
            quests->ShowTrophies(*_questAchievement, info);
        }
    }
}

} // namespace drevan
