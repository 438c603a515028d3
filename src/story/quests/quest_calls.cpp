/*
 * Lists the fields by which the quest calls' records are read and written, and fills the start
 * request from the current battle. The field names are those of the wire, so renaming a member
 * here changes the message.
 */
#include "story/quests/quest_calls.h"

#include "battle/flow/battle_info.h"
#include "story/quests/quest_data.h"
#include "story/quests/quest_event_link.h"

namespace drevan {

SCHEMA(Request_quest_Sneak,
       FIELDS(invasionId, areaNumber, questCategory, questToken, questGroupId, questId, difficulty));
SCHEMA(QuestSneakResponse, FIELDS(friendPoint, hash, sessionSettingList, targetAchieveIdList));
// Adds no fields of its own to those of `QuestSneakResponse`.
SCHEMA(Responce_quest_sneak);
SCHEMA(Request_quest_clear, FIELDS(questToken, dropResult, clearTrophyList, updateAchieveList));
SCHEMA(Response_quest_clear::CunitBonusResult,
       FIELDS(unitNo, experience, level, resonanceCount, gainExperience, gainResonanceCount));
SCHEMA(Response_quest_clear::CclearQuestTrophiesComplete, FIELDS(body, reward));
SCHEMA(Response_quest_clear::CclearQuestTrophies, FIELDS(trophyId, reward));
SCHEMA(Response_quest_clear::Cplayer, FIELDS(rank, experience, stamina, staminaSpendUtcTime, jewel, coin, friendPoint));
SCHEMA(Response_quest_clear::CampaignActiveList::CampaignData, FIELDS(flg));
SCHEMA(Response_quest_clear::CampaignActiveList,
       FIELDS(credit, userexp, unitext, resonancep, resonancea, invension, medal));
SCHEMA(Response_quest_clear,
       FIELDS(gainCoin, gainUserExprience, gainUnitExprience, gainInvasionPoint, invasionCondition, applyItemEffects,
              applyInvasionBonus, applyAreaEffects, applyInvasionCondition, unitBonusResult, trophiesCompleteReward,
              clearQuestTrophies, dropUnits, dropItems, player, units, attachments, items, quests, campaignActiveList));

Request_quest_Sneak::Request_quest_Sneak(std::string token) : questToken(std::move(token)) {
    BattleInfo& battle = CurrentBattle();
    // This has to come first: both the story check and the category copied below read the battle
    // after the change.
    if (battle.questCategory == QuestType::Tutorial) {
        battle.ToStoryBattle();
    }
    // Only a battle outside the story takes its invasion and area from the event link. For a story
    // battle, or without a link, both stay 0.
    if (const QuestEventLink* events = QuestEventLink::Get(); events && !battle.IsStory()) {
        invasionId = events->InvasionId();
        areaNumber = events->SelectedWardNumber();
    }
    questCategory = int(battle.questCategory);
    questGroupId = battle.questGroupId;
    questId = battle.questId;
    difficulty = battle.questDifficulty;
}

} // namespace drevan
