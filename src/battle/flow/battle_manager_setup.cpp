/*
 * Builds a battle's starting state in two stages, rules first and scene second.
 * InitializeGameStatus applies a saved snapshot to the shared BattleInfo, creates both parties and
 * turns their members into character statuses inside _gameStatus. InitializeGame then makes one
 * actor request per status and hands the results to the UI, so it has to run after the first
 * stage. GetAllAIIDs gathers ids in the form LoadAI takes, and the remaining methods look after
 * background, light, colours and breakable attachments.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/ai/ai_data_manager.h"
#include "battle/codec/ai_pattern.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/party.h"
#include "battle/flow/pvp_battle_link.h"
#include "battle/flow/raid_battle_link.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/enemy_panel.h"
#include "battle/presentation/field/bg_manager.h"
#include "battle/rules/chara_status.h"
#include "battle/rules/game_status.h"
#include "battle/rules/hp_node.h"
#include "battle/rules/pvp_param_data.h"
#include "battle/rules/quest_param.h"
#include "battle/rules/raid_battle_params.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/scene/copier.h"
#include "engine/scene/scene.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_battle_managers.h"
#include "units/params/chara_param.h"

namespace drevan {

// The totals are zeroed before the snapshot is read because RestoreBattleMilestone overwrites them
// when a snapshot exists and leaves them alone when none does. Everything below reads start values
// from BattleInfo, so the restore has to come first.
void BattleManager::InitializeGameStatus() {
    BattleInfo& info = CurrentBattle();
    info.SetTotalDamage(0);
    info.SetRaidTotalDamage(0);
    RestoreBattleMilestone();

    const std::shared_ptr<QuestParam> quest = info.GetQuestParam();
    const int session = info.startSession;
    // An index, not a count: with three sessions it is 2, and InitializeSessionStarted below
    // receives 3. PvP and battles without a quest count as a single session 0.
    const int lastSession = IsPvP() || !quest ? 0 : quest->GetMaxSessionIndex();

    // Enemies defeated before a resume stay away.
    if (!IsPvP() && quest && _charaManager && size_t(session) < quest->sessionInfos.size()) {
        // Iterates by reference, so the reset empties the entry in the shared quest itself while
        // the list keeps its length and order. Code that walks enemyInfos must therefore expect
        // null entries. This has to happen before InitializeParty builds the enemy side from the
        // same quest.
        for (auto& enemy : quest->sessionInfos[size_t(session)].enemyInfos) {
            if (!enemy) {
                continue;
            }
            for (const CharaPosTypeInfo& dead : _charaManager->deadEnemyPosTypes) {
                // Only records with bodyIndex -1 remove an enemy; a record with any other index
                // leaves it in place.
                if (dead.bodyIndex == -1 && dead.postype == enemy->posType) {
                    enemy.reset();
                    break;
                }
            }
        }
    }
    InitializeParty(quest, session);
    info.InitializeSessionStarted(lastSession + 1);
    const RaidBattleLink* raid = RaidBattleLink::Get();
    _gameStatus = std::make_shared<GameStatus>(info.startSide, quest, session, lastSession, info.startTurn,
                                               raid ? raid->StintTurn() : 0);
    // Both player statuses must exist before the character statuses, which are appended to them.
    InitializePlayerStatus();
    InitializeCharaStatusSide(PlayerSide::First);
    InitializeCharaStatusSide(PlayerSide::Second);
    RestoreAutoPlayMode();
    RestoreGameSpeed();
}

void BattleManager::InitializeParty(const std::shared_ptr<QuestParam>& quest, int sessionIndex) {
    const BattleInfo& info = CurrentBattle();
    party[size_t(PlayerSide::First)] = BattleInfo::CreatePlayerParty();
    // The enemy party covers just the given session, so a battle resumed at session 2 starts with
    // that session's enemies.
    party[size_t(PlayerSide::Second)] = info.CreateTargetSessionEnemyParty(quest.get(), sessionIndex);
}

void BattleManager::InitializePlayerStatus() {
    const int useShiftPoint = BattleDataHub().battleParam->useShiftPoint;
    _gameStatus->SetPlayerStatus(std::make_shared<PlayerStatus>(PlayerSide::First, PlayerType::User, useShiftPoint));
    // The second side is marked as AI in PvP as well, since no mode is checked here.
    _gameStatus->SetPlayerStatus(std::make_shared<PlayerStatus>(PlayerSide::Second, PlayerType::AI, useShiftPoint));
}

void BattleManager::InitializeCharaStatus() {
    InitializeCharaStatusSide(PlayerSide::First);
    InitializeCharaStatusSide(PlayerSide::Second);
}

// Appends one status per party member and skips empty places, so positions in charaStatuses can
// differ from those in partyMember: members {A, null, B} give statuses {A, B}. Use posType, not
// the list index, to find a unit's place. A side without a party gets no statuses.
void BattleManager::InitializeCharaStatusSide(PlayerSide side) {
    const std::shared_ptr<Party>& members = party[size_t(side)];
    if (!members) {
        return;
    }
    const BattleInfo& info = CurrentBattle();
    PlayerStatus& status = *_gameStatus->GetPlayerStatus(side);
    for (const std::shared_ptr<CharaParam>& member : members->partyMember) {
        if (!member) {
            continue;
        }
        auto chara = std::make_shared<CharaStatus>(*member);
        chara->hpNode = HpNode(member->hp());
        chara->hpNode.SetFull();
        // The raid boss takes its HP from the raid data instead of starting full. This must follow
        // SetFull, which would otherwise replace the value. Without raidBossParam the boss stays
        // at full HP.
        if (member->isBoss() && IsRaid() && info.raidBossParam) {
            chara->hpNode.SetHp(info.raidBossParam->raidHp);
        }
        status.charaStatuses.push_back(std::move(chara));
    }
}

void BattleManager::InitializeGame() {
    // Characters come first because the unit UI is built from _charaManager.
    CreateCharacter();
    InitializeUI();
}

void BattleManager::CreateCharacter() {
    // Fixes the slot rotation for this battle. It must precede CreateCharacterSide, which places
    // units through that rotation.
    InitializeSlot();
    for (PlayerSide side : {PlayerSide::First, PlayerSide::Second}) {
        CreateCharacterSide(side);
        // Runs once the whole side exists, because a wing's place depends on the leader's radius
        // as well as its own.
        AdjustAllHomePosition(side, true);
    }
    // Adjusting moves only the home positions, so the actors are put on them here.
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        actor->position = actor->homePosition;
    }
}

void BattleManager::CreateCharacterSide(PlayerSide side) {
    const std::shared_ptr<PlayerStatus>& status = _gameStatus->GetPlayerStatus(side);
    for (const std::shared_ptr<CharaStatus>& chara : status->charaStatuses) {
        const Vec4 slot = GetSlotPosition(side, chara->charaParam->posType);
        const Ref<BattleActor> actor = _charaManager->Create(status, chara, charaRoot, slot, this);
        // Create may give no actor, so the raid boss entrance is played only on one that exists.
        if (actor && IsRaid() && chara->charaParam->isBoss()) {
            actor->PlayMotion(MotionIndex::Advent);
            actor->PlayAdventMotion(false);
        }
    }
    if (side == PlayerSide::Second) {
        const std::shared_ptr<Party>& enemies = party[size_t(PlayerSide::Second)];
        // The first enemy in party order becomes the initial target. If that entry is empty the
        // target position is left unchanged, but the body part selection is still cleared to -1.
        if (enemies && !enemies->partyMember.empty() && enemies->partyMember.front()) {
            SetTargetEnemyPosType(enemies->partyMember.front()->posType);
        }
        SetTargetBodyPartIndex(-1);
    }
}

void BattleManager::InitializeUI() {
    BattleUI& ui = *_battleUI;
    ui.InitializeMenu();
    ui.InitializeUnitUI(*_charaManager);
    ui.InitializeEnemyUI(*_gameStatus->GetPlayerStatus(PlayerSide::Second));
    ui.StartCutSceneUI(false);
    ui.DispEffectCamera(false, false);
    ui.DispEffectCamera(true, true);
    // Starts from the BattleInfo total, so a resumed battle shows the damage restored from its
    // snapshot rather than zero.
    ui.InitializeTotalDamage(CurrentBattle().totalDamage());
    ui.InitializeSkillNavi();
}

// The list opens with id 1 in every mode and keeps duplicates. A quest whose enemies use 7, 7 and
// 9, with one player unit using 3, gives {1, 7, 7, 9, 3}. PvP adds one id per attribute instead,
// or nothing beyond 1 when its parameter data is absent.
std::vector<int> BattleManager::GetAllAIIDs() const {
    std::vector<int> ids{1};
    if (IsPvP()) {
        const PvPBattleLink* pvp = PvPBattleLink::Get();
        if (const PvPParamData* tuning = pvp ? pvp->ParamData() : nullptr) {
            for (UnitAttribute attribute : {UnitAttribute::Strength, UnitAttribute::Speed, UnitAttribute::Wizdom,
                                            UnitAttribute::Dark, UnitAttribute::Light}) {
                ids.push_back(tuning->aiListData.GetValue(attribute, PvPAIList::Param::AIID));
            }
        }
        return ids;
    }
    if (const auto& quest = _gameStatus ? _gameStatus->questParam : nullptr) {
        // Covers all sessions, not just the current one, so later waves are included too.
        for (const QuestParam::SessionInfo& session : quest->sessionInfos) {
            for (const auto& enemy : session.enemyInfos) {
                if (enemy) {
                    ids.push_back(enemy->ai);
                }
            }
        }
    }
    if (_gameStatus) {
        for (const auto& chara : _gameStatus->GetPlayerStatus(PlayerSide::First)->charaStatuses) {
            ids.push_back(chara->charaParam->ai);
        }
    }
    return ids;
}

Routine BattleManager::LoadAIID() {
    if (BattleManagersHub().aiDataManager) {
        co_await BattleManagersHub().aiDataManager->LoadAIIDList();
    }
}

// The ids are taken by value so the coroutine owns them while it is suspended; a reference could
// outlive the caller's list. Loads run one after another in list order.
Routine BattleManager::LoadAI(std::vector<int> aiIds) {
    if (!BattleManagersHub().aiDataManager) {
        co_return;
    }
    for (int id : aiIds) {
        co_await BattleManagersHub().aiDataManager->LoadAIData(id);
    }
}

std::shared_ptr<const AIPattern::AIPatternList> BattleManager::GetAIPatternList(int aiid) const {
    return BattleManagersHub().aiDataManager->GetAIData(aiid);
}

Routine BattleManager::LoadPvPParam() {
    if (PvPBattleLink* pvp = PvPBattleLink::Get()) {
        co_await pvp->LoadParamData();
    }
}

void BattleManager::CreateDummyLight() {
    // An inactive light counts too, so a scene whose light is merely switched off gets no dummy.
    if (Scenes::FindComponent<Light>(Include::Inactive)) {
        return;
    }
    const auto& bg = BgManager::instance();
    const auto original = Resources::Load<ObjectTemplate>("Prefabs/DummyLight");
    if (!bg || !original) {
        return;
    }
    const Ref<SceneObject> light = original->Instantiate(bg->bgRoot());
    // Adds 90 degrees to the pitch: shadowAngles of (30, 45) become local angles (120, 45, 0).
    light->SetLocalEuler(Vec3(shadowAngles.x + 90, shadowAngles.y, 0));
}

// Accepts RRGGBB or RRGGBBAA with no prefix, in either case. Other lengths, such as the seven
// characters of "#FF8000", give black.
Color BattleManager::GetColorFromHexString(std::string_view text) {
    if (text.size() != 6 && text.size() != 8) {
        return kBlack;
    }
    uint32_t value = 0;
    for (char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            // A colour that is not one reads as opaque black, not as a half-read number.
            return kBlack;
        }
        value = value << 4 | uint32_t(digit);
    }
    if (text.size() == 6) {
        // Six digits carry no alpha, so an opaque byte is added: "FF8000" becomes 0xFF8000FF,
        // which splits into 255, 128, 0, 255.
        value = value << 8 | 0xFF;
    }
    return Color::FromBytes(int(value >> 24 & 0xFF), int(value >> 16 & 0xFF), int(value >> 8 & 0xFF),
                            int(value & 0xFF));
}

void BattleManager::BreakAttachment(Ref<BattleActor> actor, bool animate) {
    if (!actor || !actor->UseAttachment || actor->attachmentBreakIndex >= actor->attachmentCountMax) {
        return;
    }
    // Read before the break, so the panel is told which attachment was current at that moment
    // rather than the one after it.
    const int index = actor->GetNowAttachmentBreakIndex();
    actor->BreakAttachment();
    if (actor->side() == PlayerSide::Second && _battleUI) {
        if (const Ref<EnemyPanel> panel = _battleUI->GetEnemyPanel(*actor)) {
            panel->BreakedAttachment(index, animate);
        }
    }
}

void BattleManager::RefreshAttachment(Ref<BattleActor> actor) {
    if (!actor) {
        return;
    }
    // The break count is read once, before the loop, so changes made by ResurrectionAttachment do
    // not alter the number of calls. A value of 3 gives three calls, and 0 gives none.
    for (int count = actor->attachmentBreakIndex; count >= 1; --count) {
        ResurrectionAttachment(actor, false);
    }
}

void BattleManager::OnLoadBg() {
    if (_charaManager) {
        _charaManager->InitializeShadowReceiver();
    }
    if (renderCamera) {
        BgManager::SetSkybox(*renderCamera);
    }
}

void BattleManager::DeleteBg() {
    if (_charaManager) {
        _charaManager->InitializeShadowReceiver();
    }
    Resources::ReleaseUnused();
}

} // namespace drevan
