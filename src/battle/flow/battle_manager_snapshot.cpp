// The battle's snapshot: what is written at each wave and turn, and what a resumed battle starts from.

#include <algorithm>

#include "api/user_auth_info.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_milestone.h"
#include "battle/hud/battle_ui.h"
#include "battle/rules/game_status.h"
#include "battle/rules/statistics_data.h"
#include "data/save/save_data.h"
#include "data/save/slot_data.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_pvp.h"
#include "shell/shared_objects_raid.h"

namespace drevan {

// Copies the live battle into a BattleMilestone and writes it out once every part is filled in.
// Session, turn and side come from _gameStatus, while the damage totals come from BattleInfo.
// Tutorial battles leave no snapshot.
void BattleManager::SaveBattleMilestone() {
    if (IsTutorial()) {
        return;
    }
    BattleMilestone milestone;
    const std::shared_ptr<BattleInfo>& info = BattleHub().battleInfo;
    const UserAuthInfo& auth = QvApi::AuthInfo();
    // The mode decides which data the snapshot carries; raids and quests also store the quest
    // token and hash, PvP does not.
    if (IsPvP()) {
        milestone.SetPvPData(info, PvPHub().pvpInfo);
    } else if (IsRaid()) {
        milestone.SetRaidData(info, RaidHub().raidInfo, auth.questToken, auth.questHash);
    } else {
        milestone.SetQuestData(info, auth.questToken, auth.questHash);
    }

    GameMilestone& game = milestone.gameMilestone;
    game.sessionIndex = _gameStatus->sessionIndex;
    game.turn = _gameStatus->turn;
    game.side = _gameStatus->side;
    game.sessionStartedTurn = info->sessionStartedTurn;
    game.isAuto = isAutoPlay;
    game.autoUseSkill = isAutoUseSkill;
    game.gameSpeed = gameSpeed;
    // Written as 0 and not read back by RestoreBattleMilestone; InitializeGameStatus takes the
    // stint turn from the raid link instead.
    game.stintTurn = 0;
    game.totalDamage = info->totalDamage();
    game.raidTotalDamage = info->raidTotalDamage();

    milestone.playerData.shiftGauge = _gameStatus->GetPlayerStatus(PlayerSide::First)->shiftGauge();
    milestone.enemyData.shiftGauge = _gameStatus->GetPlayerStatus(PlayerSide::Second)->shiftGauge();
    // Stored apart from the enemy actors so that InitializeGameStatus can drop these enemies from
    // the quest on resume.
    milestone.deadEnemyPosTypes = _charaManager->deadEnemyPosTypes;
    for (const Ref<BattleActor>& player : _charaManager->GetActors(PlayerSide::First)) {
        milestone.players.push_back(*player->MakeBattleActorMilestone());
    }
    for (const Ref<BattleActor>& enemy : _charaManager->GetActors(PlayerSide::Second)) {
        milestone.enemies.push_back(*enemy->MakeBattleActorMilestone());
    }
    milestone.statisticsData = *_statisticsData;
    milestone.questDropMilestone = questDropMilestone;
    milestone.SaveNow();
}

// Returns false and changes nothing when there is no snapshot to load. Otherwise it overwrites the
// start values in BattleInfo, which InitializeGameStatus reads right afterwards, and parks the
// data of units and players in restoreInfo, because the actors are created later.
bool BattleManager::RestoreBattleMilestone() {
    const std::optional<BattleMilestone> milestone = BattleMilestone::Load(SlotData::LoadSlotInfo());
    if (!milestone) {
        return false;
    }
    BattleInfo& info = *BattleHub().battleInfo;
    const GameMilestone& game = milestone->gameMilestone;
    info.startSession = game.sessionIndex;
    info.startTurn = game.turn;
    info.sessionStartedTurn = game.sessionStartedTurn;
    info.startSide = game.side;
    info.isAuto = game.isAuto;
    info.autoUseSkill = game.autoUseSkill;
    info.gameSpeed = game.gameSpeed;
    info.SetTotalDamage(game.totalDamage);
    info.SetRaidTotalDamage(game.raidTotalDamage);

    _charaManager->deadEnemyPosTypes = milestone->deadEnemyPosTypes;

    // Cleared first so that a second restore does not leave two entries for the same unit. Each
    // entry is a copy of its own, since the loaded milestone ends with this call.
    restoreInfo.players.clear();
    restoreInfo.enemies.clear();
    for (const BattleActorMilestone& player : milestone->players) {
        restoreInfo.players.push_back(std::make_shared<BattleActorMilestone>(player));
    }
    for (const BattleActorMilestone& enemy : milestone->enemies) {
        restoreInfo.enemies.push_back(std::make_shared<BattleActorMilestone>(enemy));
    }
    restoreInfo.playerData = std::make_shared<BattlePlayerMilestone>(milestone->playerData);
    restoreInfo.enemyData = std::make_shared<BattlePlayerMilestone>(milestone->enemyData);
    restoreInfo.usageCount = milestone->usageCount;

    // The snapshot does not keep the counts of conditions given: they start again at zero.
    *_statisticsData = milestone->statisticsData.Clone();
    questDropMilestone.insert(questDropMilestone.end(), milestone->questDropMilestone.begin(),
                              milestone->questDropMilestone.end());
    return true;
}

// Applies the data parked in restoreInfo, so the actors and player statuses must already exist.
// With no snapshot the lists are empty and no unit parameters or gauges are changed, though units
// are still placed again.
void BattleManager::RestoreActorsParam() {
    const auto restoreSide = [this](PlayerSide side, const std::vector<std::shared_ptr<BattleActorMilestone>>& parts) {
        const auto& actors = _charaManager->GetActors(side);
        for (const Ref<BattleActor>& actor : actors) {
            for (const std::shared_ptr<BattleActorMilestone>& part : parts) {
                // Units are matched by base position, not by list order. An actor without a match
                // keeps the state it was created with.
                if (part->basePosType == actor->BasePosType()) {
                    actor->InitializeFromRestore(*part);
                }
            }
        }
        // A separate pass, because a wing's place uses the leader's radius and the whole side
        // should have its restored parameters first. The depth shift is drawn anew, so units need
        // not stand where they stood when the snapshot was made.
        for (const Ref<BattleActor>& actor : actors) {
            AdjustHomePosition(actor, true);
            actor->homePosition = actor->targetHomePosition;
            actor->position = actor->targetHomePosition;
        }
    };
    restoreSide(PlayerSide::First, restoreInfo.players);
    restoreSide(PlayerSide::Second, restoreInfo.enemies);

    if (IsPvP() && !restoreInfo.enemies.empty() && _battleUI) {
        _battleUI->PlaceEnemyPanelsAtPvPPoints();
    }
    const auto restoreGauge = [this](PlayerSide side, const std::shared_ptr<BattlePlayerMilestone>& data,
                                     bool hasUnits) {
        if (data && hasUnits) {
            // Keeps the gauge within 0 to 3: a stored 5 becomes 3 and a stored -1 becomes 0. A
            // side with no stored units keeps its present gauge.
            _gameStatus->GetPlayerStatus(side)->SetShiftGauge(std::clamp(data->shiftGauge, 0, 3));
        }
    };
    restoreGauge(PlayerSide::First, restoreInfo.playerData, !restoreInfo.players.empty());
    restoreGauge(PlayerSide::Second, restoreInfo.enemyData, !restoreInfo.enemies.empty());
    // Comes last so that it runs with unit parameters, positions and gauges already in place.
    OnTriggerAll();
}

void BattleManager::RestoreAutoPlayMode() {
    const BattleInfo& info = *BattleHub().battleInfo;
    isAutoUseSkill = info.autoUseSkill;
    // Auto play resumes only if it was on in BattleInfo and the player's save data allows it to
    // continue. This never switches isAutoPlay off, whereas the skill setting above is copied
    // either way.
    if (info.isAuto && SaveData::Get().GetBattleAutoContinue()) {
        isAutoPlay = true;
    }
}

void BattleManager::RestoreGameSpeed() {
    gameSpeed = CurrentBattle().gameSpeed;
    // The stored speed is a key, not a factor: this manager's index operator turns it into the
    // clock scale.
    Clock::SetScale((*this)[gameSpeed]);
}

} // namespace drevan
