/*
 * Keeps the record of the current battle: the fields that are stored, the damage totals, the boss
 * stories and the turn on which each wave began.
 */
#include "battle/flow/battle_info.h"

#include "shell/shared_objects_battle.h"
#include "shell/util/long_math.h"

namespace drevan {

BattleInfo& CurrentBattle() {
    return *BattleHub().battleInfo;
}

SCHEMA(BattleInfoBase, FIELDS(partyIndex, isMilestone, targetAchieveList, dropResult, trophyResult, achievementResult,
                              invasionBattleInfo));
SCHEMA(BattleInfo,
       FIELDS(questGroupIndex, questGroupId, questId, questCategory, questKind, questType, questDifficulty,
              startSession, startTurn, sessionStartedTurn, startSide),
       FIELD_AS(isAuto, "auto"),
       FIELDS(autoUseSkill, gameSpeed, raidLevel, sessionSettingList, raidBoost, raidBossParam, _totalDamage,
              _raidTotalDamage, isPlayStory, bossPrologue, bossEpilogue, questData));

void BattleInfo::AddRaidTotalDamage(int64_t dmg) {
    if (IsRaid()) {
        SetRaidTotalDamage(LongExtensions::Add(raidTotalDamage(), dmg));
    }
}

void BattleInfo::InitializeBattle() {
    SetTotalDamage(0);
    SetRaidTotalDamage(0);
}

void BattleInfo::SetStory(std::string prologue, std::string epilogue) {
    bossPrologue = std::move(prologue);
    bossEpilogue = std::move(epilogue);
}

void BattleInfo::ResetStory() {
    SetStory({}, {});
}

void BattleInfo::InitializeSessionStarted(int sessionCount) {
    // A list of the right length is taken as already recorded and left alone. Otherwise it starts
    // afresh: 3 waves give {1, 0, 0}. A negative count empties the list, and the call that sets
    // wave 0 then does nothing.
    if (std::ssize(sessionStartedTurn) != sessionCount) {
        sessionStartedTurn.assign(std::max(sessionCount, 0), 0);
        SetSessionStartTurn(0, 1);
    }
}

void BattleInfo::SetSessionStartTurn(int sessionIndex, int turn) {
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    if (size_t(sessionIndex) < sessionStartedTurn.size()) {
        sessionStartedTurn[sessionIndex] = turn;
    }
}

int BattleInfo::GetSessionStartTurn(int sessionIndex) const {
    return size_t(sessionIndex) < sessionStartedTurn.size() ? sessionStartedTurn[sessionIndex] : 1;
}

void BattleInfo::Reset() {
    // These become 0, not the 1 that a new record starts with. The quest's kind and type, the
    // damage totals and the recorded turns stay as they are.
    questDifficulty = 0;
    questGroupIndex = 0;
    questGroupId = 0;
    questId = 0;
    questCategory = QuestType::None;
    questData = nullptr;
    ResetStory();
}

} // namespace drevan
