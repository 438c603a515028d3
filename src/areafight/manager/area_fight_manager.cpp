#include "areafight/manager/area_fight_manager.h"

#include "areafight/master/area_fight_master_holder.h"
#include "areafight/rules/rnd.h"
#include "assets/sound/sound_ids.h"
#include "battle/rules/battle_param.h"
#include "data/master/master_data_holder.h"
#include "engine/core/random.h"
#include "shell/shared_objects_battle_data.h"
#include "units/master/master_unit_info.h"

#include <bit>

namespace drevan {

using namespace AreaFight;
using State = AreaFightManager::State;

namespace {

constexpr int kBriefingMode = 5000;

// Sound ids.
constexpr int SE_BAT_29 = 51;
constexpr int SE_BAT_32 = 54;
constexpr int SE_BAT_36 = 58;
constexpr int SE_BAT_42 = 64;
constexpr int SE_BAT_54 = 76;
constexpr int SE_COM_03 = 2;
constexpr int BGM_INV_DREVAN = 23;
constexpr int BGM_INV_HUMAN = 24;
constexpr int BGM_AREAFIGHT_DREVAN = 25;
constexpr int BGM_AREAFIGHT_HUMAN = 26;

constexpr std::string_view kFormationEffect = "eff_co_bt_jin01_01";

} // namespace

Vec2 BulletEffect::Position() const {
    if (!command || !command->defender) {
        return from;
    }
    return Mix(from, command->defender->ToPosition(), float(frame) / float(kFlightTicks));
}

AreaFightManager::FormationParam::FormationParam(std::shared_ptr<const Formation> formation,
                                                 Formation::FlipType flipType, IVector2 point)
    : formation(std::move(formation)), flipType(flipType) {
    if (this->formation) {
        places = Formation::Flip(this->formation->places, flipType, point);
    }
}

// Set-up.

AreaFightManager::AreaFightManager(AreaFightSetup setup, AreaFightScreen* screen)
    : _setup(std::move(setup)),
      _screen(screen ? screen : &_noScreen),
      _stateMachine([](State a, State b) { return a == b; }) {
    InitializeStates();
    gameSpeed = GameSpeedMode(Clamp(_setup.gameSpeed, 0, 2));
    DamageCalculation::Initialize(_setup.damageParam);
    _mapManager.Init(_setup.mapInfo, _setup.mapBgInfo);
    _charaManager = std::make_unique<CharaManager>();
    CreateCharacterSide(0);
    CreateCharacterSide(1);
    _skillManager = std::make_unique<SkillManager>(*this);
    _attackCommandManager = std::make_unique<AttackCommandManager>(*this);
    InitializeUI();
    InitFormation();
    StartGameSession();
    isInitialized = true;
}

AreaFightManager::~AreaFightManager() = default;

void AreaFightManager::InitializeStates() {
    const auto add = [this](State state, State (AreaFightManager::*enter)(), State (AreaFightManager::*update)(),
                            void (AreaFightManager::*exit)()) {
        _stateMachine.AddState(
            state, [this, state, enter] { return enter ? (this->*enter)() : state; },
            [this, state, update] { return update ? (this->*update)() : state; },
            [this, exit] {
                if (exit) {
                    (this->*exit)();
                }
            });
    };
    for (const State plain : {State::None, State::GameAwake, State::Continue, State::Tutorial}) {
        add(plain, nullptr, nullptr, nullptr);
    }
    add(State::PlayerSkill, nullptr, &AreaFightManager::OnUpdatePlayerSkill, nullptr);
    add(State::AppearMap, &AreaFightManager::OnEnterAppearMap, &AreaFightManager::OnUpdateAppearMap, nullptr);
    add(State::GroupSwitch, &AreaFightManager::OnEnterGroupSwitch, &AreaFightManager::OnUpdateGroupSwitch,
        &AreaFightManager::OnExitGroupSwitch);
    add(State::GameStart, &AreaFightManager::OnEnterGameStart, &AreaFightManager::OnUpdateGameStart,
        &AreaFightManager::OnExitGameStart);
    add(State::GameMain, nullptr, &AreaFightManager::OnUpdateGameMain, nullptr);
    add(State::AllClear, nullptr, &AreaFightManager::OnUpdateAllClear, nullptr);
    add(State::Win, &AreaFightManager::OnEnterWin, &AreaFightManager::OnUpdateWin, nullptr);
    add(State::GameOver, &AreaFightManager::OnEnterGameOver, &AreaFightManager::OnUpdateGameOver, nullptr);
    add(State::TimeOut, &AreaFightManager::OnEnterTimeOut, &AreaFightManager::OnUpdateTimeOut, nullptr);
    _stateMachine.Start(State::None);
}

void AreaFightManager::CreateCharacterSide(int playerNo) {
    const auto& deck = _setup.decks.at(size_t(playerNo));
    if (!deck) {
        return;
    }
    for (const PartyPosType position : kPartyPositions) {
        const AreaFightParty& slot = deck->GetUnit(position);
        if (!slot.leader) {
            continue;
        }
        Legion& legion = _charaManager->CreateLegion(*this, playerNo, slot);
        legion.InitIndex(int(position) - 1);
        legion.InitAI();
    }
}

void AreaFightManager::InitializeUI() {
    OnUpdateDead(false);
    selectedLegions = {GetLeader(0), GetLeader(1)};
    for (Legion* legion : selectedLegions) {
        if (legion) {
            _screen->OnSelect(*legion);
        }
    }
}

void AreaFightManager::StartGameSession() {
    if (IsPractice(_setup.matchType)) {
        Rnd::SetRandomSeed(_setup.practiceSeed);
    } else {
        Rnd::SetRandomSeed(_setup.seed);
    }
    _stateMachine.ChangeState(State::AppearMap);
}

// Formations.

void AreaFightManager::InitFormation() {
    std::vector<int> candidates;
    if (const Legion* leader = GetLeader(0)) {
        candidates = leader->AFCharaParam().GetPossessFormations();
    }
    candidates.insert(candidates.end(), _setup.battleParam->areaFightDefaultFormationIds.begin(),
                      _setup.battleParam->areaFightDefaultFormationIds.end());
    _possessFormationIndex = 0;
    for (const int id : candidates) {
        if (std::ranges::count(_possessFormations, id) > 0) {
            continue;
        }
        if (id == _setup.currentFormationId) {
            _possessFormationIndex = int(_possessFormations.size());
        }
        _possessFormations.push_back(id);
    }
    SetFormation(0, _possessFormations.empty() ? 0 : _possessFormations[size_t(_possessFormationIndex)], false);
    const Legion* enemyLeader = GetLeader(1);
    _enemyFormationId =
        enemyLeader ? enemyLeader->AFCharaParam().GetEnemyFormation(_setup.enemyFormationId) : _setup.enemyFormationId;
    SetFormation(1, _enemyFormationId, false);
}

void AreaFightManager::SetFormation(int playerNo, int formationId, bool isChange) {
    std::shared_ptr<const Formation> formation =
        MasterData().GetFormationInfo(formationId, BattleDataHub().battleParam->areaFightDefaultFormationIds);
    if (!formation) {
        formation = std::make_shared<const Formation>(Formation::CreateDefaultFormation());
    }
    FormationParam param = playerNo == 0
                               ? FormationParam(formation, Formation::FlipType::None, {0, 0})
                               : FormationParam(formation, Formation::FlipType::Area,
                                                {Global::Map::NUM_MAPCHIP_X - 1, Global::Map::NUM_MAPCHIP_Y - 1});
    const Formation::FlipType flipType = param.flipType;
    formations[playerNo] = std::move(param);
    _charaManager->GetAllies(playerNo).ForEach([&](Legion& legion) {
        legion.UpdateIndex(legion.Index());
        legion.SetRotation(Formation::GetDefaultRotation(flipType));
        if (isChange) {
            _screen->CreateFieldEffect(legion, kFormationEffect, 5);
        }
    });
    _screen->OnFormation(playerNo, *formation, isChange);
}

const AreaFightManager::FormationParam* AreaFightManager::GetFormation(int playerNo) const {
    const auto found = formations.find(playerNo);
    return found == formations.end() ? nullptr : &found->second;
}

IVector2 AreaFightManager::GetFormationPosition(int playerNo, int slot) const {
    const FormationParam* param = GetFormation(playerNo);
    if (!param || slot < 0 || size_t(slot) >= param->places.size()) {
        return IVector2::zero;
    }
    return (*param)[slot].ToIntPosition();
}

bool AreaFightManager::ChooseFormation(int index) {
    if (!IsBriefing() || index < 0 || size_t(index) >= _possessFormations.size()) {
        return false;
    }
    if (index == _possessFormationIndex) {
        return false;
    }
    _screen->PlaySe(SE_COM_03);
    _possessFormationIndex = index;
    SetFormation(0, _possessFormations[size_t(index)], true);
    return true;
}

void AreaFightManager::OnSwapIndex(int sw1, int sw2) {
    _screen->PlaySe(SE_COM_03);
    _charaManager->GetAllies(0).ForEach([&](Legion& legion) {
        if (legion.Index() == sw1) {
            legion.UpdateIndex(sw2);
            _screen->CreateFieldEffect(legion, kFormationEffect, 5);
        } else if (legion.Index() == sw2) {
            legion.UpdateIndex(sw1);
            _screen->CreateFieldEffect(legion, kFormationEffect, 5);
        }
    });
}

void AreaFightManager::ApplyFormationAbilities() {
    for (const int playerNo : {0, 1}) {
        const FormationParam* param = GetFormation(playerNo);
        if (!param || !param->formation) {
            continue;
        }
        _charaManager->GetAllies(playerNo).ForEach(
            [&](Legion& legion) { legion.ApplyFormationAbilities(*param->formation); });
    }
}

// The player's events.

bool AreaFightManager::RequestPlayerSkill() {
    Legion* leader = GetLeader(0);
    return leader && RequestEventSkill(*leader);
}

bool AreaFightManager::RequestEventSkill(Legion& leader) {
    PacketData packet;
    packet.SetInvokeSkill(leader);
    return RequestEvent(packet);
}

bool AreaFightManager::RequestEvent(PacketData packet) {
    if (!CheckRequestEvent(packet.GetOwnerId())) {
        return false;
    }
    requestPoolList.push_back(packet);
    return true;
}

bool AreaFightManager::CheckRequestEvent(int ownerId) const {
    const auto mine = [ownerId](const PacketData& packet) { return packet.GetOwnerId() == ownerId; };
    return IsPlayGame() && std::ranges::none_of(requestPoolList, mine) && std::ranges::none_of(sentPoolList, mine);
}

void AreaFightManager::SendEvent() {
    if (requestPoolList.empty()) {
        return;
    }
    sentPoolList.insert(sentPoolList.end(), requestPoolList.begin(), requestPoolList.end());
    eventPoolList.insert(eventPoolList.end(), requestPoolList.begin(), requestPoolList.end());
    requestPoolList.clear();
}

void AreaFightManager::PollingEventPool() {
    for (size_t i = 0; i < eventPoolList.size();) {
        const PacketData packet = eventPoolList[i];
        if (ExecuteEvent(packet)) {
            DoneEvent(packet);
            eventPoolList.erase(eventPoolList.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

bool AreaFightManager::ExecuteEvent(const PacketData& packet) {
    if (!IsPlayGame()) {
        return false;
    }
    if (packet.GetEventType() == PacketType::InvokeSkill) {
        InvokeSkill(GetLeader(packet.GetOwnerId()));
    }
    return true;
}

void AreaFightManager::DoneEvent(const PacketData& packet) {
    const auto sent = std::ranges::find_if(
        sentPoolList, [&packet](const PacketData& each) { return each.GetOwnerId() == packet.GetOwnerId(); });
    if (sent != sentPoolList.end()) {
        sentPoolList.erase(sent);
    }
}

void AreaFightManager::InvokeSkill(Legion* leader) {
    if (!leader || leader->IsDead()) {
        return;
    }
    leader->PlaySkillVoice();
    _stateMachine.ChangeState(State::PlayerSkill);
    // The skill runs between two ticks: at the end of the cut-in, which never ends inside the tick that began it.
    _screen->PlaySkillCutIn(*leader, [this, leader] { _pendingSkill = leader; });
}

// Guide pop-ups.

void AreaFightManager::CallDescription(int mode) {
    std::vector<int>& pendingModes = descriptionManager.descriptions;
    const auto pending = std::ranges::find(pendingModes, mode);
    if (pending == pendingModes.end()) {
        return;
    }
    pendingModes.erase(pending);
    _descriptionState = int(GetState());
    if (IsPlayGame()) {
        _stateMachine.ChangeState(State::Tutorial);
    }
    if (const auto show = descriptionManager.show) {
        show(mode);
    } else {
        OnDescriptionClosed();
    }
}

void AreaFightManager::OnDescriptionClosed() {
    if (_descriptionState == int(State::GameMain) && GetState() == State::Tutorial) {
        _stateMachine.ChangeState(State::GameMain);
    }
    _descriptionState = -1;
}

// The fixed step.

void AreaFightManager::FixedUpdate() {
    if (!isInitialized || _ended || _screen->IsFrozen()) {
        return;
    }
    _stateMachine.UpdateState();
}

State AreaFightManager::OnEnterAppearMap() {
    const Legion* enemy = GetLeader(1);
    const bool human = enemy && enemy->Kind() == UnitKind::Investigator;
    _screen->PlayBgm(human ? BGM_INV_HUMAN : BGM_INV_DREVAN);
    return State::AppearMap;
}

State AreaFightManager::OnUpdateAppearMap() {
    using Step = MapAppearState;
    switch (SubStep<Step>()) {
    case Step::Wait:
        if (_stateMachine.CurrentFrame() >= 90) {
            _screen->PlaySe(SE_BAT_36);
            SetSubStep(Step::MapAnim);
        }
        break;
    case Step::MapAnim:
        SetSubStep(Step::TextAnim);
        _screen->PlayOpening([this] {
            if (GetState() == State::AppearMap) {
                SetSubStep(Step::Popup);
            }
        });
        break;
    case Step::Popup: return State::GroupSwitch;
    case Step::TextAnim: break;
    }
    return State::AppearMap;
}

State AreaFightManager::OnEnterGroupSwitch() {
    _screen->OnBriefing();
    CallDescription(kBriefingMode);
    return State::GroupSwitch;
}

State AreaFightManager::OnUpdateGroupSwitch() {
    return _isPopEnd ? State::GameStart : State::GroupSwitch;
}

void AreaFightManager::OnExitGroupSwitch() {
    _screen->EndBriefing();
}

State AreaFightManager::OnEnterGameStart() {
    const Legion* enemy = GetLeader(1);
    const bool human = enemy && enemy->Kind() == UnitKind::Investigator;
    _screen->PlayBgm(human ? BGM_AREAFIGHT_HUMAN : BGM_AREAFIGHT_DREVAN);
    SetSubStep(BattleStartState::StartOutBriefing);
    return State::GameStart;
}

State AreaFightManager::OnUpdateGameStart() {
    using Step = BattleStartState;
    switch (SubStep<Step>()) {
    case Step::StartOutBriefing:
        _stateMachine.ResetFrame();
        _screen->PlaySe(SE_BAT_54);
        _screen->HideBriefing();
        SetSubStep(Step::WaitBriefing);
        break;
    case Step::WaitBriefing:
        if (_stateMachine.CurrentFrame() >= 30) {
            SetSubStep(Step::SupportAnim);
        }
        break;
    case Step::SupportAnim:
        if (_screen->StartSupportersSwings()) {
            _screen->PlaySe(SE_BAT_42);
            SetSubStep(Step::WaitSupportAnim);
        } else {
            SetSubStep(Step::Sync);
        }
        break;
    case Step::WaitSupportAnim:
        if (!_screen->UpdateSupportersSwings()) {
            SetSubStep(Step::WaitSupportEff, true);
            _screen->PlaySe(SE_BAT_29);
        }
        break;
    case Step::WaitSupportEff:
        if (_stateMachine.CurrentFrame() >= 20) {
            SetSubStep(Step::Sync);
        }
        break;
    case Step::Sync: SetSubStep(Step::AllFinish); break;
    case Step::AllFinish: PlayVoiceGameStart(); return State::GameMain;
    case Step::None:
    case Step::TextAnim: break;
    }
    return State::GameStart;
}

void AreaFightManager::OnExitGameStart() {
    _charaManager->GetAllCharas(true).ForEach([](Legion& legion) { legion.StartGame(); });
    ApplyFormationAbilities();
    _charaManager->ApplyAbilities(0);
    _charaManager->ApplyAbilities(1);
    OnUpdateHp(true);
    _screen->OnGameMain();
}

State AreaFightManager::OnUpdatePlayerSkill() {
    if (!_pendingSkill) {
        return State::PlayerSkill;
    }
    Legion* leader = std::exchange(_pendingSkill, nullptr);
    leader->SkillInvoke();
    return State::GameMain;
}

State AreaFightManager::OnUpdateGameMain() {
    for (int i = 0, ticks = CurrentGameSpeed(); i < ticks; ++i) {
        PollingEventPool();
        if (!IsPlayGame()) {
            return GetState();
        }
        if (_gameRestFrame > 0) {
            --_gameRestFrame;
        }
        _screen->SetLimitTime(_gameRestFrame);
        if (_gameRestFrame < 1) {
            return State::TimeOut;
        }
        ++_tick;
        _charaManager->FixedUpdateLegions();
        UpdateBullets();
        SendEvent();
        _charaManager->OnEndTurn();
        if (onTickEnd) {
            onTickEnd(_tick);
        }
    }
    return IsPlayGame() ? CheckDeath() : GetState();
}

State AreaFightManager::CheckDeath() const {
    if (IsSatisfiedGameClear()) {
        return State::AllClear;
    }
    if (IsSatisfiedGameOver()) {
        return State::GameOver;
    }
    // Staying answers the state as it is now: a guide pop-up may have paused the fight in the last tick.
    return GetState();
}

bool AreaFightManager::IsSatisfiedGameClear() const {
    return _mapManager.ClearCond == Global::Map::ClearCond::DestroyLeader && !_charaManager->GetOpponentLeader(0, true);
}

bool AreaFightManager::IsSatisfiedGameOver() const {
    return _mapManager.DefeatCond == Global::Map::DefeatCond::DestroyLeader && !_charaManager->GetAllyLeader(0, true);
}

bool AreaFightManager::IsSatisfiedTimeOverClear() const {
    const auto ratio = [this](int playerNo) {
        const Legion* leader = GetLeader(playerNo);
        return leader ? leader->Hp().ratio() : 0.0f;
    };
    return ratio(0) >= ratio(1);
}

State AreaFightManager::OnUpdateAllClear() {
    return _charaManager->FixedUpdateDeadDispLegions() ? State::AllClear : State::Win;
}

State AreaFightManager::OnEnterWin() {
    _winLose = WinLose::Win;
    if (!_lastAttacker) {
        _lastAttacker = GetLeader(0);
    }
    if (_lastAttacker) {
        PlayVoiceWin();
        _screen->PlayWin(*_lastAttacker, [this] { SetSubStep(WinState::Finish); });
    } else {
        SetSubStep(WinState::Finish);
    }
    return State::Win;
}

State AreaFightManager::OnUpdateWin() {
    if (SubStep<WinState>() == WinState::Finish) {
        GameEndProcess(SceneNames::Result);
        return State::None;
    }
    return State::Win;
}

State AreaFightManager::OnEnterGameOver() {
    _winLose = WinLose::Lose;
    return State::GameOver;
}

State AreaFightManager::OnUpdateGameOver() {
    using Step = LoseState;
    switch (SubStep<Step>()) {
    case Step::PlayLose:
        if (!_charaManager->FixedUpdateDeadDispLegions()) {
            SetSubStep(Step::WaitAnim);
            _screen->PlayLose([this] {
                if (GetState() == State::GameOver) {
                    SetSubStep(_isGiveUp ? Step::Finish : Step::WaitTips, true);
                }
            });
        }
        break;
    case Step::WaitTips:
        if (_stateMachine.CurrentFrame() >= 180) {
            SetSubStep(Step::Finish);
        }
        break;
    case Step::Finish: GameEndProcess(_isGiveUp ? SceneNames::Home : SceneNames::Result); break;
    case Step::WaitAnim: break;
    }
    return State::GameOver;
}

State AreaFightManager::OnEnterTimeOut() {
    _screen->PlayTimeOver([this] {
        if (GetState() == State::TimeOut) {
            SetSubStep(TimeOutState::Finish);
        }
    });
    return State::TimeOut;
}

State AreaFightManager::OnUpdateTimeOut() {
    if (SubStep<TimeOutState>() != TimeOutState::Finish) {
        return State::TimeOut;
    }
    return IsSatisfiedTimeOverClear() ? State::AllClear : State::GameOver;
}

void AreaFightManager::GiveUp() {
    _isGiveUp = true;
    _screen->OnGiveUp();
    _stateMachine.ChangeState(State::GameOver);
}

int AreaFightManager::OnChangeGameSpeed() {
    gameSpeed = int(gameSpeed) >= 2 ? GameSpeedMode::Speedx1 : GameSpeedMode(int(gameSpeed) + 1);
    return int(gameSpeed);
}

void AreaFightManager::GameEndProcess(SceneNames::Scene transitScene) {
    // Only once: the scene must not change twice.
    if (_ended) {
        return;
    }
    _ended = true;
    _screen->GameEnd(IsPractice(_setup.matchType) ? SceneNames::Home : transitScene);
}

// Hits.

std::shared_ptr<AttackCommand> AreaFightManager::OnAttack(Legion& attacker, Legion& defender) {
    using Type = AttackCommand::CommandType;
    if (_setup.battleParam->areaFightBulletRange >= attacker.GetAttackRange()) {
        return _attackCommandManager->InvokeAttackCommand(attacker, defender, Global::Chara::HitType::Slash,
                                                          Type::Attack);
    }
    auto command =
        _attackCommandManager->InvokeAttackCommand(attacker, defender, Global::Chara::HitType::Slash, Type::Bullet);
    _bullets.push_back({command, attacker.ToPosition(), 0});
    _screen->OnBullet(*command);
    return command;
}

void AreaFightManager::UpdateBullets() {
    for (size_t i = 0; i < _bullets.size();) {
        BulletEffect& bullet = _bullets[i];
        if (++bullet.frame < BulletEffect::kFlightTicks) {
            ++i;
            continue;
        }
        const auto command = bullet.command;
        _bullets.erase(_bullets.begin() + std::ptrdiff_t(i));
        if (!command->attacker->IsDead() && !command->defender->IsDead()) {
            CalculateDamage(*command);
        }
    }
}

void AreaFightManager::CalculateDamage(AttackCommand& hit) {
    Legion& defender = *hit.defender;
    Legion& attacker = *hit.attacker;
    const DamageCalculation::Result& result = *hit.damageResult;
    _screen->OnHit(hit);
    SpeakAtHit(hit);
    defender.OnDamage(result.damage());
    if (IsSelectedLegion(defender) && defender.IsDead() && !defender.IsLeader()) {
        if (Legion* leader = GetLeader(defender.PlayerNo())) {
            SetSelectedLegion(*leader);
        }
    }
    if (defender.IsDead()) {
        if (!defender.IsMyPlayer()) {
            _lastAttacker = &attacker;
        }
        OnUpdateDead(defender.IsMyPlayer());
        _screen->PlaySe(SE_BAT_32);
        _screen->OnDead(defender);
    } else {
        defender.OnKnockbackDamage(result.knockbackDamage());
        if (defender.IsKnockbackStatus()) {
            defender.OnKnockback(Normalize(defender.ToPosition() - attacker.ToPosition()) *
                                 float(attacker.KnockbackPower()));
        }
    }
    OnUpdateHp(defender.IsMyPlayer());
}

// A missed legion says so; a hit one's attacker speaks as often as the tuning says. Who speaks is only heard, so the
// draw is a decoration's and never moves the fight.
void AreaFightManager::SpeakAtHit(const AttackCommand& hit) const {
    const DamageActionType action = hit.damageResult->damageActionType;
    if (action == DamageActionType::Avoid) {
        hit.defender->PlayVoice("miss");
        return;
    }
    if (action == DamageActionType::Shield) {
        return;
    }
    const bool critical = action == DamageActionType::Critical;
    const BattleParam& tuning = *_setup.battleParam;
    const int rate = critical ? tuning.areaFightVoiceRateCritical : tuning.areaFightVoiceRateAttack;
    if (Random::Decor::Range(0, 100) < rate) {
        hit.attacker->PlayVoice(int(critical ? VoiceCueId::attack_s : VoiceCueId::attack));
    }
}

void AreaFightManager::OnSkill(Legion& attacker, Legion* target) {
    const auto command = _skillManager->invoke(attacker, target, 1);
    _screen->OnSkill(*command->attacker);
}

void AreaFightManager::OnRecover(Legion& legion, int value) {
    legion.OnRecover(value);
    _screen->OnRecover(legion, value);
    OnUpdateHp(legion.IsMyPlayer());
}

void AreaFightManager::OnUpdateHp(bool isMyPlayer) {
    if (!isMyPlayer) {
        return;
    }
    int64_t hp = 0;
    int64_t maxHp = 0;
    _charaManager->GetAllies(0).ForEach([&](const Legion& legion) {
        hp += legion.Hp().hp();
        maxHp += legion.Hp().hpMax;
    });
    _screen->UpdateDamageIndicator(hp, maxHp);
}

void AreaFightManager::OnUpdateDead(bool isMyPlayer) {
    if (!isMyPlayer) {
        _screen->SetRemainEnemy(_charaManager->GetAllies(1, true).Count);
    }
}

void AreaFightManager::PlayVoiceGameStart() {
    if (const Legion* leader = GetLeader(0)) {
        leader->PlayVoice(int(VoiceCueId::start));
    }
}

void AreaFightManager::PlayVoiceWin() {
    if (_lastAttacker) {
        _lastAttacker->PlayVoice(int(VoiceCueId::win));
    }
}

bool AreaFightManager::IsSelectedLegion(const Legion& legion) const {
    return selectedLegions[size_t(legion.PlayerNo() == 0 ? 0 : 1)] == &legion;
}

void AreaFightManager::SetSelectedLegion(Legion& legion) {
    Legion*& slot = selectedLegions[size_t(legion.PlayerNo() == 0 ? 0 : 1)];
    if (slot == &legion) {
        if (IAFUnitIcon* icon = legion.IUnitIcon()) {
            icon->OnSelect(true);
        }
        return;
    }
    if (slot) {
        if (IAFUnitIcon* icon = slot->IUnitIcon()) {
            icon->OnSelect(false);
        }
    }
    slot = &legion;
    if (IAFUnitIcon* icon = legion.IUnitIcon()) {
        icon->OnSelect(true);
    }
    _screen->OnSelect(legion);
}

// Lookups and presentation.

IAFUnitIcon* AreaFightManager::GetUnitIcon(int playerNo, int originIndex) {
    return _screen->GetFieldUnitIcon(playerNo, originIndex);
}

std::shared_ptr<const ConditionInfo> AreaFightManager::GetConditionInfo(int id) const {
    return MasterData().GetConditionInfo(id);
}

const MasterDataHolder& AreaFightManager::GetMasterData() const {
    return MasterData();
}

int AreaFightManager::CalculateParam(AreaFightParamInfo::ParamType type, int value) const {
    return _setup.masterHolder ? _setup.masterHolder->ClampParam(type, value) : value;
}

void AreaFightManager::CreateUIStatusEffect(Legion& legion, ConditionKind kind) {
    _screen->CreateStatusEffect(legion, kind);
}

void AreaFightManager::CreateSkillConditionEffect(Legion& legion, ConditionKind kind) {
    _screen->CreateStatusEffect(legion, kind);
}

void AreaFightManager::PlayLegionVoice(const Legion& legion, std::string_view cue) {
    _screen->PlayVoice(legion, cue);
}

void AreaFightManager::PlayConditionSound(ConditionKind kind) {
    if (const auto id = ConditionInfo::GetSoundId(kind)) {
        _screen->PlaySe(*id);
    }
}

void AreaFightManager::PlaySeRecovery() {
    _screen->PlaySe(int(SeId::SE_BAT_25));
}

// The digest.

uint64_t AreaFightManager::StateHash() const {
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash = (hash ^ (value >> (8 * i) & 0xFF)) * 1099511628211ull;
        }
    };
    const auto mixFloat = [&mix](float value) { mix(std::bit_cast<uint32_t>(value)); };
    mix(uint64_t(GetState()));
    mix(uint64_t(_gameRestFrame));
    mix(uint64_t(_tick));
    mix(Rnd::DrawCount());
    for (const auto& legion : _charaManager->Legions()) {
        mix(uint64_t(legion->Hp().hp()));
        mix(uint64_t(legion->Hp().hpDisp()));
        mix(uint64_t(legion->MaxHp()));
        mix(legion->IsDeadDisp() ? 1 : 0);
        mixFloat(legion->MapPosition.x);
        mixFloat(legion->MapPosition.y);
        mixFloat(legion->Velocity.x);
        mixFloat(legion->Velocity.y);
        mix(uint64_t(legion->Rotation()));
        mix(uint64_t(legion->Index()));
        mix(uint64_t(legion->Sp()));
        mix(uint64_t(legion->SkillUseCount));
        mix(uint64_t(legion->SkillKeepFrame));
        mix(uint64_t(legion->CurrentState()));
        mix(uint64_t(legion->CurrentFrame()));
        mix(uint64_t(legion->GetAIType()));
        mix(legion->IsKnockbackStatus() ? 1 : 0);
        const Legion* target = legion->TargetChara();
        mix(target ? uint64_t(target->PlayerNo() * 8 + target->OriginIndex() + 1) : 0);
        for (const auto& content : legion->legionCondition().GetActiveContents()) {
            const ConditionInfo* condition = content->Condition();
            mix(condition ? uint64_t(condition->id) : 0);
            if (const auto* skill = dynamic_cast<const LegionCondition::SkillContent*>(content.get())) {
                mix(uint64_t(skill->RemainingTurn));
            }
        }
    }
    for (const BulletEffect& bullet : _bullets) {
        mix(uint64_t(bullet.frame));
        mix(uint64_t(bullet.command->damageResult->damage()));
    }
    return hash;
}

} // namespace drevan
