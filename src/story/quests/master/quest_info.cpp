/*
 * Fills the records of quests, quest groups and battle sessions from table rows. Each LoadRecord
 * copies named columns into fields, and a quest group reads its base columns through the base
 * class first. Lists keep their raw entries after loading; unusable ones are filtered out only
 * when GetSessionIds or GetValidEnemyGroupIds is called.
 */
#include "story/quests/master/quest_info.h"

namespace drevan {

SCHEMA(QuestInfo, FIELDS(id, textTag, questGroup, questIndex, stamina, rewordCoin, rewardUserExp, rewardUnitExp,
                         rewardJewel, openingNext, positionID, sessionIDs, trophyIDs, bloodGroupID, bloodConditionID,
                         prologueEventID, epilogueEventID, prologueBattleEventID, epilogueBattleEventID));
SCHEMA(BaseQuestGroupInfo, FIELDS(id, enable));
SCHEMA(QuestGroupInfo, FIELDS(category, category2, storyCategory, sortIndex, playOnceOnly, difficalty, battleeffect));
SCHEMA(SessionInfo, FIELDS(id, bgID, bgmId, skyboxID, shadowX, shadowY, shadowColor, enemyGroup, enemyGroupProb,
                           factorHP, factorAttack, factorBreak, factorBent, factorDef, weaponLevel));

void QuestInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    textTag = row.Text("text");
    questGroup = row.Int("quest_group");
    questIndex = row.Int("quest_index");
    stamina = row.Int("stamina");
    rewordCoin = row.Int("reward_coin");
    rewardUserExp = row.Int("reward_user_experience");
    rewardUnitExp = row.Int("reward_unit_experience");
    rewardJewel = row.Int("reward_jewel");
    openingNext = LoadIntArray(row, "open_quest_id");
    positionID = row.Int("position_id");
    sessionIDs = LoadIntArray(row, "session_id");
    trophyIDs = LoadIntArray(row, "trophy_id");
    bloodGroupID = row.Int("blood_group_id");
    bloodConditionID = row.Int("blood_condition_id");
    prologueEventID = row.Text("story_start_id");
    epilogueEventID = row.Text("story_end_id");
    prologueBattleEventID = row.Text("story_start_battle_id");
    epilogueBattleEventID = row.Text("story_end_battle_id");
}

// The order is fixed: before and after the battle, then the two stories inside it. A story that
// the quest lacks stays in as an empty string, so positions do not shift.
std::array<std::string, 4> QuestInfo::GetAllStory() const {
    return {prologueEventID, epilogueEventID, prologueBattleEventID, epilogueBattleEventID};
}

// Group 12 gives HO_QUEST_NAME_12.
std::string QuestInfo::GetNameTag(int groupId) {
    return "HO_QUEST_NAME_" + std::to_string(groupId);
}

// Works on a copy, so sessionIDs keeps its negative entries. For example {101, -1, 103} gives
// {101, 103}, and positions in the result can differ from those in the field.
std::vector<int> QuestInfo::GetSessionIds() const {
    std::vector<int> ids = sessionIDs;
    std::erase_if(ids, [](int sessionId) { return sessionId < 0; });
    return ids;
}

void BaseQuestGroupInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    enable = row.Bool("enable");
}

void QuestGroupInfo::LoadRecord(const TableRow& row) {
    // The base reads id and enable; without this call the group would keep id 0 and stay disabled.
    BaseQuestGroupInfo::LoadRecord(row);
    category = row.Index("category");
    category2 = row.Index("category2");
    storyCategory = row.Enum<QuestStoryType>("category3");
    sortIndex = row.Int("index");
    playOnceOnly = row.Bool("playonce");
    difficalty = row.Enum<DifficaltyType>("difficulty");
    battleeffect = row.Int("battleeffect");
}

void SessionInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    bgID = row.Int("bg_id");
    bgmId = row.Int("bgm");
    skyboxID = row.Int("skybox_id");
    shadowX = row.Int("shadow_x");
    shadowY = row.Int("shadow_y");
    shadowColor = row.Text("shadow_color");
    enemyGroup = LoadIntArray(row, "enemy_group");
    enemyGroupProb = LoadIntArray(row, "enemy_group", "_prob");
    factorHP = row.Int("effect_hp");
    factorAttack = row.Int("effect_attack");
    factorBreak = row.Int("effect_break");
    factorBent = row.Int("effect_break_defense");
    factorDef = row.Int("effect_defense");
    weaponLevel = row.Int("effect_weapon_lv");
}

// A group counts only when its id and its probability are both nonzero: ids {11, 12, 0} with
// probabilities {70, 0, 30} give {11}. Lists of different lengths cannot be paired, and the result
// is then empty.
std::vector<int> SessionInfo::GetValidEnemyGroupIds() const {
    std::vector<int> ids;
    if (enemyGroup.size() == enemyGroupProb.size()) {
        for (size_t i = 0; i < enemyGroup.size(); ++i) {
            if (enemyGroup[i] != 0 && enemyGroupProb[i] != 0) {
                ids.push_back(enemyGroup[i]);
            }
        }
    }
    return ids;
}

} // namespace drevan
