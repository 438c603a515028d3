// Waves: the change from one group of enemies to the next, what a death sets off, and the drops earned on the way.

#include <algorithm>

#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/ai/battle_actor_ai.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/drops/drop_item.h"
#include "battle/drops/drop_item_info.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/party.h"
#include "battle/flow/pvp_battle_link.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_ui.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/screen_effect.h"
#include "battle/presentation/field/bg_manager.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/presentation/productions/animation_manager.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "battle/rules/quest_param.h"
#include "engine/archives/object_template.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_battle_managers.h"
#include "units/items/item_data.h"
#include "units/params/chara_param.h"
#include "units/params/chara_resource.h"

namespace drevan {

namespace {

// The fade starts at frame 150 and takes 30 frames, so the screen is black at frame 180, when the
// old wave is torn down. Changing one of the three values alone would show the swap or leave the
// screen black for longer.
constexpr int kSessionFadeOutFrame = 150;
constexpr int kSessionChangeFrame = 180;
constexpr int kSessionFadeFrames = 30;

} // namespace

// Queries.

bool BattleManager::IsKillAllEnemy() const {
    // Empty places are skipped, so a side without actors also counts as beaten. The test reads the
    // displayed death, which keeps the wave open until the death shows.
    for (const Ref<BattleActor>& enemy : _charaManager->GetActors(PlayerSide::Second)) {
        if (enemy && !enemy->charaStatus()->isDeadDisp()) {
            return false;
        }
    }
    return true;
}

bool BattleManager::IsSessionClear() const {
    return IsKillAllEnemy();
}

bool BattleManager::IsLastSession() const {
    // The maximum is an index, not a count: with a maximum of 2, the wave at index 2 is already
    // the last.
    return _gameStatus->sessionIndex >= _gameStatus->maxSessionIndex;
}

bool BattleManager::IsQuestClear() const {
    return IsLastSession() && IsSessionClear();
}

bool BattleManager::IsDyingPlayer() const {
    return _gameStatus->GetPlayerStatus(PlayerSide::First)->IsDying();
}

bool BattleManager::IsWaitPlayAbility() const {
    for (const Ref<BattleActor>& player : _charaManager->GetActors(PlayerSide::First)) {
        if (player->battleActorCondition().IsWaitAbilityContent()) {
            return true;
        }
        // Without a UI the conditions alone decide. With one, a button still playing its ability
        // also holds the battle back.
        if (_battleUI) {
            if (const Ref<AttackButton> button = _battleUI->GetPlayerPanel(*player);
                button && button->IsPlayingAbility()) {
                return true;
            }
        }
    }
    return false;
}

// The change of session.

BattleManager::State BattleManager::OnEnterAreaClear() {
    if (_battleUI && BattleManagersHub().animManager) {
        BattleManagersHub().animManager->PlaySessionClear(_battleUI->cameraUI(), _battleUI->battleUIEffectCanvas(), {});
    }
    // Both flags may still be set from the previous change of wave. OnUpdateAreaClear waits for
    // the first and uses the second to put one call between deleting enemies and creating new
    // ones.
    isFinishLoadSessionModel = false;
    _waitOneFrame = false;
    Sound().PlaySeInvasion();
    if (_battleUI) {
        _battleUI->StartCutSceneUI(false);
    }
    return State::AreaClear;
}

BattleManager::State BattleManager::OnUpdateAreaClear() {
    // Holds the count at the start until all characters are idle, so the fade cannot begin in the
    // middle of an action. Once the count is past 1, idleness is not tested again.
    if (_stateFrame <= 1 && !_charaManager->IsAllCharaIdle()) {
        _stateFrame = 0;
        return State::AreaClear;
    }
    // The fade and the change of wave are tied to exact counts: a count that jumped over 150 or
    // 180 would skip that step, and without the load the state would never end.
    if (_stateFrame == kSessionFadeOutFrame) {
        if (screenEffect) {
            screenEffect->SetFadeEasing(kBlack, 0, 1, EasingType::Linear, kSessionFadeFrames);
        }
    } else if (_stateFrame == kSessionChangeFrame) {
        EffectManager::Instance().DeleteAllWithoutAttached();
        // The old models go before the load begins; the other way round, a model used by both
        // waves would be unloaded just after it was loaded. The index rises in between because
        // LoadSessionModels reads it to choose the enemies and the stage.
        DeleteSession();
        _gameStatus->sessionIndex += 1;
        StartRoutine(LoadSessionModels(false, true));
    } else if (_stateFrame > kSessionChangeFrame && isFinishLoadSessionModel) {
        // Two passes are made after the load. The first deletes the old enemies and returns; the
        // second, one call later, builds the new wave and fades in from black.
        _charaManager->DeleteEnemies();
        if (!_waitOneFrame) {
            _waitOneFrame = true;
            return State::AreaClear;
        }
        StandbyNextSession();
        if (screenEffect) {
            screenEffect->SetFadeEasing(kBlack, 1, 0, EasingType::Linear, kSessionFadeFrames);
        }
        return State::SessionStart;
    }
    return State::AreaClear;
}

void BattleManager::OnExitAreaClear() {
    for (const Ref<BattleActor>& player : _charaManager->GetActors(PlayerSide::First)) {
        player->battleActorCondition().OnEndTurn(player.get());
        if (player->ai) {
            player->ai->OnEndTurn();
        }
    }
    IncrementTurn();
    // The index was already raised in OnUpdateAreaClear and the turn just above, so this records
    // the first turn of the new wave, not the last of the old one.
    CurrentBattle().SetSessionStartTurn(_gameStatus->sessionIndex, _gameStatus->gameTurn());
    // These positions belong to the beaten wave. Kept, they would mark places that the new enemies
    // now fill.
    _charaManager->deadEnemyPosTypes.clear();
    TurnRecover(PlayerSide::First);
    if (_gameStatus->turn > 0) {
        _gameStatus->currentPlayerStatus()->AddShiftGauge(1);
    }
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        if (!actor || !actor->isAlive()) {
            continue;
        }
        // Living actors regain half of the HP they lack, rounded down: with 401 of 1000, 599 / 2
        // gives 299 and the actor stands at 700. The displayed HP gets the same amount so that the
        // two stay in step.
        HpNode& hp = actor->charaStatus()->hpNode;
        const int64_t regain = (hp.hpMax - hp.hp()) / 2;
        hp.AddHp(regain);
        hp.AddHpDisp(regain);
    }
    const BattleParam& tuning = *BattleDataHub().battleParam;
    // Reviving comes after the regain above, so an actor who was not alive there gets the revive
    // rates without half of the missing HP on top.
    for (const Ref<BattleActor>& player : _charaManager->GetActors(PlayerSide::First)) {
        if (player->charaStatus()->isDeadDisp()) {
            player->Revive(tuning.sessionReviveHpRate, tuning.sessionReviveBpRate);
            BattleActorCondition::RemoveSubDie(*player);
        }
    }
    DeleteAllDropItems();
}

Routine BattleManager::LoadSessionModels(bool player, bool enemy) {
    // Cleared at the start and set again as the very last step, since OnUpdateAreaClear takes it
    // as leave to build the wave and show the screen.
    isFinishLoadSessionModel = false;
    const BattleInfo& info = CurrentBattle();
    auto resource = std::make_shared<CharaResource>();
    // Both sides register in one resource, loaded by a single call below. A change of wave passes
    // false for the player, whose models UnloadSessionEnemy has spared.
    if (player && party[size_t(PlayerSide::First)]) {
        resource->Register(party[size_t(PlayerSide::First)]->partyMember, CharaResource::Attr::AllModel);
    }
    if (enemy && _gameStatus) {
        if (const auto enemies =
                info.CreateTargetSessionEnemyParty(_gameStatus->questParam.get(), _gameStatus->sessionIndex)) {
            resource->Register(enemies->partyMember, CharaResource::Attr::AllModel);
        }
    }
    co_await BattleManagersHub().LoadChara3D(resource, false);
    co_await Models().LoadDropAnimator();
    for (const auto& [model, category] : DropItemInfo::GetDropItemModelId()) {
        co_await Models().LoadDropItem(category);
    }

    // With no stage found, both ids stay -1 and go to the loaders like that, while the shadow
    // settings keep their previous values.
    int bgId = -1;
    int skyboxId = -1;
    const QuestParam* quest = _gameStatus ? _gameStatus->questParam.get() : nullptr;
    std::optional<QuestParam::SessionInfo> stage;
    // The cast turns a negative index into a huge one, so this one comparison rejects both ends of
    // the range.
    if (quest && size_t(_gameStatus->sessionIndex) < quest->sessionInfos.size()) {
        stage = quest->sessionInfos[size_t(_gameStatus->sessionIndex)];
    } else if (IsPvP()) {
        // A PvP battle is fought on the stage of the season's row.
        const PvPBattleLink* pvp = PvPBattleLink::Get();
        if (const auto season = pvp ? pvp->Stage() : std::nullopt) {
            stage = QuestParam::SessionInfo::CreateSessionInfo(*season);
        }
    }
    if (stage) {
        bgId = stage->bgID;
        skyboxId = stage->skyboxID;
        shadowAngles.x = float(stage->shadowX);
        shadowAngles.y = float(stage->shadowY);
        shadowColor = GetColorFromHexString(stage->shadowColor);
    }
    // The stage's weather effects read the sky from the hand-over record.
    CurrentBattle().skyboxId = skyboxId;
    BgManager& bg = *BgManager::instance();
    // Each asset bundle is released only after its load has been awaited, because the load still
    // reads from it.
    co_await bg.LoadSkybox(skyboxId);
    bg.UnloadSkyBoxAssetBundle();
    co_await bg.LoadBg(bgId);
    bg.UnloadBgAssetBundle();
    CreateDummyLight();
    isFinishLoadSessionModel = true;
}

void BattleManager::DeleteSession() {
    DeleteBg();
    EffectManager::Instance().DeleteAllWithoutAttached();
    UnloadSessionEnemy();
}

void BattleManager::UnloadSessionEnemy() {
    // Collects the model ids of one side from its statuses, so this must run before
    // StandbyNextSession clears those of the enemies.
    const auto modelsOf = [this](PlayerSide side) {
        CharaResource resource;
        for (const std::shared_ptr<CharaStatus>& status : _gameStatus->GetPlayerStatus(side)->charaStatuses) {
            if (status && status->charaParam) {
                resource.Register(status->charaParam, CharaResource::Attr::CharaModel);
            }
        }
        return resource.CharaModelIds();
    };
    const CharaResource::Names players = modelsOf(PlayerSide::First);
    for (const std::string& id : modelsOf(PlayerSide::Second)) {
        // A character can stand on both sides. If the players use models A and B and the enemies B
        // and C, only C is unloaded; dropping B would take the model from a player still in
        // battle.
        if (std::find(players.begin(), players.end(), id) == players.end()) {
            Models().UnloadChara(id);
        }
    }
}

void BattleManager::StandbyNextSession() {
    // Expects the raised index and the finished load: the party is created from the same index
    // whose models LoadSessionModels fetched. The old statuses are cleared first, and statuses and
    // characters are then built from the new party.
    _gameStatus->GetPlayerStatus(PlayerSide::Second)->charaStatuses.clear();
    party[size_t(PlayerSide::Second)] =
        CurrentBattle().CreateTargetSessionEnemyParty(_gameStatus->questParam.get(), _gameStatus->sessionIndex);
    InitializeCharaStatusSide(PlayerSide::Second);
    CreateCharacterSide(PlayerSide::Second);
    AdjustAllHomePosition(PlayerSide::Second, true);
    InitializeSlot();
    InitializeUI();
}

// Deaths.

void BattleManager::UpdateDeadActor(Ref<BattleActor> actor, int bodyIndex, bool isBlowOffDead, bool isSkill) {
    if (!actor) {
        return;
    }
    const PlayerSide side = actor->side();
    // A negative body index means that the actor itself died, zero or more that one of its body
    // parts broke. A broken part leaves the actor in place, so nobody has to step in for it.
    if (bodyIndex < 0) {
        actor->isDeadShift = false;
        const Ref<BattleActor> back = GetExchangedChara(side, GetBackPosType(actor->posType()));
        if (back && !back->charaStatus()->isDeadDisp()) {
            _attackCommandManager->InvokeShiftDash(actor, isBlowOffDead, isSkill);
        } else if (side == PlayerSide::First) {
            CheckPlayerSpEnough(actor, actor->posType());
        } else {
            CheckEnemySpMax(actor, actor->posType());
            const ActorMask front = _charaManager->ExtractActorsMask(PlayerSide::Second, true, true);
            const ActorMask living = _charaManager->ExtractActorsMask(PlayerSide::Second, true, {});
            // When no enemy is left in front but some still live, the target moves to the front
            // position that belongs to the first living one.
            if (front.Count() == 0 && living.Count() > 0) {
                SetTargetEnemy(GetFrontPosType(living[0]->posType()), -1);
            }
        }
    }
    if (side == PlayerSide::First) {
        UpdateDeadPlayer(actor);
    } else {
        UpdateDeadEnemy(actor, bodyIndex);
    }
}

void BattleManager::UpdateDeadPlayer(Ref<BattleActor> actor) {
    BattleActorCondition::RemoveAllActorAbilityes(*actor);
}

void BattleManager::UpdateDeadEnemy(Ref<BattleActor> actor, int bodyIndex) {
    if (actor->side() == PlayerSide::First) {
        return;
    }
    // The boss camera is kept for the death of the whole unit; a broken part does not set it off.
    if (bodyIndex < 0 && actor->charaParam->isBoss() && _cameraController) {
        _cameraController->BossDeath(lastAttackActor, actor);
    }
    _attackCommandManager->ChangeTargetEnemy(actor);
    // The index, not the returned category, tells whether something drops: it stays -1 when no row
    // matches.
    int dropIndex = -1;
    GetDropItemCategory(actor->posType(), bodyIndex, dropIndex);
    if (dropIndex >= 0) {
        AddDropItem(dropIndex, actor, bodyIndex);
    }
    _charaManager->deadEnemyPosTypes.push_back({actor->charaParam->posType, bodyIndex});
    // An enemy that merely lost a part keeps its abilities.
    if (bodyIndex == -1) {
        BattleActorCondition::RemoveAllActorAbilityes(*actor);
    }
}

// Drops.

const SessionSetting* BattleManager::GetSessionSetting(int sessionIndex) const {
    // Gives null for an index outside the list. The pointer leads into the current battle's own
    // list, so it must not be kept beyond a change to that list.
    const std::vector<SessionSetting>& sessions = CurrentBattle().sessionSettingList;
    return sessionIndex >= 0 && size_t(sessionIndex) < sessions.size() ? &sessions[size_t(sessionIndex)] : nullptr;
}

// The first row that matches wins. The index is reset to -1 before anything else, so callers can
// rely on it after an early return; PvP has no drop rows to look up and ends there.
int BattleManager::GetDropItemCategory(PartyPosType posType, int bodyIndex, int& dropDataIndex) const {
    dropDataIndex = -1;
    const SessionSetting* session = IsPvP() ? nullptr : GetSessionSetting(_gameStatus->sessionIndex);
    if (!session) {
        return 0;
    }
    int partsEnemyId = -1;
    // Drop rows name a body part by its enemy id, not by its place in the unit, so the index is
    // translated first.
    if (bodyIndex >= 0) {
        const Ref<BattleActor> unit = GetChara(PlayerSide::Second, posType);
        if (!unit || size_t(bodyIndex) >= unit->charaParam->bodyPartInfos.size()) {
            return 0;
        }
        partsEnemyId = unit->charaParam->bodyPartInfos[size_t(bodyIndex)].info->id;
    }
    for (size_t i = 0; i < session->dropList.size(); ++i) {
        const DropData& row = session->dropList[i];
        if (row.pos != int(posType)) {
            continue;
        }
        // Take two rows for one position, row 0 for the unit and row 1 for part 501. The unit's
        // death yields index 0, breaking part 501 yields 1, and breaking another part yields
        // nothing.
        const bool matches =
            bodyIndex < 0 ? !row.IsBodypartDrop() : row.IsBodypartDrop() && row.partsEnemyId == partsEnemyId;
        if (matches) {
            dropDataIndex = int(i);
            return row.itemCategory;
        }
    }
    return 0;
}

int BattleManager::GetDropItemCategory(PartyPosType posType) const {
    int index = -1;
    return GetDropItemCategory(posType, -1, index);
}

void BattleManager::AddDropItem(int dropDataIndex, Ref<BattleActor> actor, int bodyIndex) {
    if (IsPvP()) {
        return;
    }
    // A drop is kept as wave and row, not as an item, so it has meaning only with the same session
    // list. BattleMilestone tests both numbers against that list on loading.
    const DropMilestone drop{_gameStatus->sessionIndex, dropDataIndex};
    questDropMilestone.push_back(drop);
    DropItemNumDisp(drop, actor, bodyIndex);
}

void BattleManager::DropItemNumDisp(const DropMilestone& drop, Ref<BattleActor> actor, int bodyIndex) {
    const SessionSetting* session = GetSessionSetting(drop.sessionIndex);
    if (!session || drop.dropIndex < 0 || size_t(drop.dropIndex) >= session->dropList.size() || !_battleUI) {
        return;
    }
    const DropData& row = session->dropList[size_t(drop.dropIndex)];
    const ItemData item(row.itemCategory, row.itemId, row.amount, 0);
    // Other kinds of item are recorded by the caller but show no number here.
    if (item.category != ItemKind::ZoPoint) {
        return;
    }
    const Vec3 at = bodyIndex >= 0 ? actor->targetBodyPartPosition(bodyIndex) : actor->targetCursorPosition();
    _battleUI->CreateItemNum(item, at, 2);
}

void BattleManager::AddDropItem(Vec3 position, int category) {
    // This overload puts the visible box on the field and leaves questDropMilestone alone. Unlike
    // the recording one it goes on in PvP, where it keeps a count of its own.
    if (IsPvP()) {
        pvpDroppedItemCount += 1;
    }
    const auto kind = ItemKind(category);
    const std::shared_ptr<ObjectTemplate> model = Models().modelManager.GetDropModel(kind);
    const auto controller = Models().motionManager.GetAnimatorController(std::string(DropItem::kControllerName));
    if (model) {
        dropItems.push_back(DropItem::Create(model->root(), controller, charaRoot, position,
                                             BattleDataHub().battleParam->dropDisappearFrame));
    }
    // The effect's kind is held within 0 to 25, so 30 becomes 25 and -1 becomes 0. The model above
    // is looked up with the category as given; if there is none, effect and sound still play.
    const auto effectKind = ItemKind(std::clamp(category, 0, 25));
    EffectManager::Instance().CreateEffect(DropItemInfo::GetDropItemEffect(effectKind), charaRoot, position);
    Sound().PlaySeDrop();
}

void BattleManager::UpdateDropItems() {
    for (const Ref<DropItem>& item : dropItems) {
        // Items whose UpdateLogic returns false are destroyed and noted, then erased in a second
        // loop, because erasing from dropItems here would invalidate the running iteration.
        if (item && !item->UpdateLogic()) {
            Destroy(item->object());
            removeDropItems.push_back(item);
        }
    }
    for (const Ref<DropItem>& item : removeDropItems) {
        std::erase(dropItems, item);
    }
    removeDropItems.clear();
}

void BattleManager::DeleteAllDropItems() {
    // Clears just the boxes on the field; what was earned stays in questDropMilestone.
    for (const Ref<DropItem>& item : dropItems) {
        if (item) {
            Destroy(item->object());
        }
    }
    dropItems.clear();
}

} // namespace drevan
