/*
 * Drives a legion battle from set-up to its outcome as a state machine that FixedUpdate steps. The
 * constructor builds both sides and the managers, seeds the random numbers and enters AppearMap;
 * from there control passes through GroupSwitch and GameStart to GameMain. Each state's update
 * returns the state to be in next, so returning its own state means staying. GameMain runs the
 * simulation in ticks and leaves on time-out or on what CheckDeath decides, while PlayerSkill
 * fires a waiting skill and returns to it. What the player sees and hears goes through the screen
 * interface, and StateHash condenses the simulation into one number for comparing runs.
 */
#include "areafight/manager/area_fight_manager.h"

#include "areafight/rules/rnd.h"
#include "assets/sound/sound_ids.h"
#include "battle/presentation/effects/effect_names.h"
#include "battle/rules/battle_master_tables.h"
#include "units/master/area_fight_master_holder.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"

#include <bit>

namespace drevan {

using namespace AreaFight;
using State = AreaFightManager::State;

namespace {

constexpr int kBriefingMode = 5000;

// Sound ids.
constexpr int SE_BAT_29 = 51;
constexpr int SE_BAT_36 = 58;
constexpr int SE_BAT_42 = 64;
constexpr int SE_BAT_54 = 76;
constexpr int BGM_INV_DREVAN = 23;
constexpr int BGM_INV_HUMAN = 24;
constexpr int BGM_AREAFIGHT_DREVAN = 25;
constexpr int BGM_AREAFIGHT_HUMAN = 26;

} // namespace

// Set-up.

AreaFightManager::AreaFightManager(AreaFightSetup setup, AreaFightScreen* screen)
    : _setup(std::move(setup)),
      _screen(screen ? screen : &_noScreen),
      _stateMachine([](State a, State b) { return a == b; }) {
    // The states have to be registered before StartGameSession, at the end of this constructor,
    // changes to AppearMap.
    InitializeStates();
    // A speed outside 0 to 2 is pulled to the nearer end, so 7 becomes 2 and -1 becomes 0.
    gameSpeed = GameSpeedMode(Clamp(_setup.gameSpeed, 0, 2));
    DamageCalculation::Initialize(_setup.damageParam);
    _mapManager.Init(_setup.mapInfo, _setup.mapBgInfo);
    // Must exist before the two sides are created, since CreateCharacterSide asks it for each
    // legion; InitializeUI then looks up the leaders of those sides.
    _charaManager = std::make_unique<CharaManager>();
    CreateCharacterSide(0);
    CreateCharacterSide(1);
    _skillManager = std::make_unique<SkillManager>(*this);
    _attackCommandManager = std::make_unique<AttackCommandManager>(*this);
    InitializeUI();
    InitFormation();
    StartGameSession();
    // Until this is set, FixedUpdate returns without stepping the state machine.
    isInitialized = true;
}

AreaFightManager::~AreaFightManager() = default;

void AreaFightManager::InitializeStates() {
    // A null handler is allowed: a missing enter or update yields the state itself, so the machine
    // stays where it is, and a missing exit does nothing.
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
    // These states have no handlers, so they hold until a state change comes from elsewhere. None
    // is the resting state before the session starts.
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
    // The player number must be a valid index into the decks, because at() throws otherwise. A
    // side without a deck is left empty, and code that asks for its leader has to cope with null.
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
        // The index follows the party position, not the count of filled slots. With leaders in
        // positions 1 and 3 only, the legions get indices 0 and 2 and the gap stays.
        legion.InitIndex(int(position) - 1);
        legion.InitAI();
    }
}

void AreaFightManager::InitializeUI() {
    OnUpdateDead(false);
    // Either entry may be null when a side has no leader, hence the check before the screen is
    // told.
    selectedLegions = {GetLeader(0), GetLeader(1)};
    for (Legion* legion : selectedLegions) {
        if (legion) {
            _screen->OnSelect(*legion);
        }
    }
}

// A ranked fight always draws from its battle hash, resumed or not: the lobby stores the resume record before the
// fight's scene loads, so the hash is the record's, and a fight without one still repeats.
void AreaFightManager::StartGameSession() {
    if (MatchTypeExtension::IsPractice(_setup.matchType)) {
        Rnd::SetRandomSeed(_setup.practiceSeed);
    } else {
        Rnd::SetRandomSeed(_setup.seed);
    }
    _stateMachine.ChangeState(State::AppearMap);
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
    // The music follows the kind of side 1's leader; without such a leader the DREVAN tune plays.
    const bool human = enemy && enemy->Kind() == UnitKind::Investigator;
    _screen->PlayBgm(human ? BGM_INV_HUMAN : BGM_INV_DREVAN);
    return State::AppearMap;
}

// Waits until frame 90, starts the opening and then idles in TextAnim until the opening's callback
// sets Popup, which moves on to GroupSwitch.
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
        // Set before PlayOpening, because a callback that runs at once sets Popup; setting
        // TextAnim afterwards would overwrite that and leave the state waiting for good.
        SetSubStep(Step::TextAnim);
        _screen->PlayOpening([this] {
            // The callback can arrive after the state has been left. Without this check it would
            // overwrite the sub-step of whichever state is running by then.
            if (GetState() == State::AppearMap) {
                SetSubStep(Step::Popup);
            }
        });
        break;
    case Step::Popup: _screen->ShowChangePosition(); return State::GroupSwitch;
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
    // There is no time limit here: the briefing lasts until the flag is set.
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

// Hides the briefing, waits 30 frames, plays the supporters' swings if there are any, and ends
// with the starting voice. A step that sets the next one takes effect on the following update, so
// even Sync costs one.
State AreaFightManager::OnUpdateGameStart() {
    using Step = BattleStartState;
    switch (SubStep<Step>()) {
    case Step::StartOutBriefing:
        // Restarts the count so that the 30 frames of WaitBriefing run from the moment the
        // briefing is hidden.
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
            // With no swings to show, both support steps and their sounds are skipped.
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
    // The legions are started before the abilities are applied, formation abilities first, then
    // side 0 and side 1. The HP update follows, so it comes after whatever the abilities changed.
    // Keep this order, as a different one may give a different fight.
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
    // Taking the pointer and clearing it in one step before the call makes the skill fire once,
    // and keeps a request made during SkillInvoke from being wiped. Neither the tick nor the
    // remaining time moves in this state.
    Legion* leader = std::exchange(_pendingSkill, nullptr);
    leader->SkillInvoke();
    return State::GameMain;
}

State AreaFightManager::OnUpdateGameMain() {
    // A higher speed runs more ticks per fixed step rather than longer ones, so each tick
    // simulates the same amount.
    for (int i = 0, ticks = CurrentGameSpeed(); i < ticks; ++i) {
        PollingEventPool();
        // Handling the polled events can take the fight out of play. The rest of the step is then
        // dropped and the current state is handed back, so that this update does not override it.
        if (!IsPlayGame()) {
            return GetState();
        }
        // Time is taken off before the legions act, so the tick that reaches zero is not fought.
        // Starting from 3, ticks are fought at 2 and 1, and the next one returns TimeOut without
        // reaching CheckDeath.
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
        // Called after legions, bullets and events are done for the tick, so a listener sees a
        // completed state.
        if (onTickEnd) {
            onTickEnd(_tick);
        }
    }
    // Also when a guide paused the fight in the step's last tick: a leader that fell in the step decides it now, and
    // the guide's close leaves the outcome alone.
    return CheckDeath();
}

int AreaFightManager::OnChangeGameSpeed() {
    // Steps up by one and wraps: 1 goes to 2, and 2 goes back to Speedx1. The return value is the
    // mode's number, not the ticks per step.
    gameSpeed = int(gameSpeed) >= 2 ? GameSpeedMode::Speedx1 : GameSpeedMode(int(gameSpeed) + 1);
    return int(gameSpeed);
}

// Lookups and presentation.

IAFUnitIcon* AreaFightManager::GetUnitIcon(int playerNo, int originIndex) {
    return _screen->GetFieldUnitIcon(playerNo, originIndex);
}

std::shared_ptr<const ConditionInfo> AreaFightManager::GetConditionInfo(int id) const {
    return _setup.masterData->Part<BattleMasterTables>().GetConditionInfo(id);
}

const MasterDataHolder& AreaFightManager::GetMasterData() const {
    return *_setup.masterData;
}

int AreaFightManager::CalculateParam(AreaFightParamInfo::ParamType type, int value) const {
    // Without a master holder the value passes through unclamped.
    return _setup.masterHolder ? _setup.masterHolder->ClampParam(type, value) : value;
}

void AreaFightManager::CreateUIStatusEffect(Legion& legion, ConditionKind kind) {
    _screen->CreateStatusEffect(legion, kind);
}

// Only a condition that raises a legion has an effect of its own; the condition's mark came with the condition.
void AreaFightManager::CreateSkillConditionEffect(Legion& legion, ConditionKind kind) {
    if (const std::string name = EffectNames::GetSkillConditionEffectName(kind); !name.empty()) {
        _screen->CreateFieldEffect(legion, name, 1);
    }
}

void AreaFightManager::PlayLegionVoice(const Legion& legion, std::string_view cue) {
    _screen->PlayVoice(legion, cue);
}

void AreaFightManager::PlayConditionSound(ConditionKind kind) {
    // A kind with no sound of its own stays silent.
    if (const auto id = ConditionInfo::GetSoundId(kind)) {
        _screen->PlaySe(*id);
    }
}

void AreaFightManager::PlaySeRecovery() {
    _screen->PlaySe(int(SeId::SE_BAT_25));
}

// The digest.

uint64_t AreaFightManager::StateHash() const {
    // FNV-1a over 64 bits, starting from its standard offset basis. Every value goes in as eight
    // bytes, lowest first, so the result depends on the order of the mix calls; adding, dropping
    // or moving one changes all digests.
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash = (hash ^ (value >> (8 * i) & 0xFF)) * 1099511628211ull;
        }
    };
    // Floats are mixed by their bits, so the smallest difference shows, and 0.0 and -0.0 count as
    // different.
    const auto mixFloat = [&mix](float value) { mix(std::bit_cast<uint32_t>(value)); };
    mix(uint64_t(GetState()));
    mix(uint64_t(_gameRestFrame));
    mix(uint64_t(_tick));
    // Two runs that drew a different number of times differ here even while their legions still
    // agree.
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
        // Packs side and origin index into one number and keeps 0 for no target: side 1, index 2
        // gives 1 * 8 + 2 + 1 = 11. The values stay distinct as long as origin indices are below
        // 8.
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
        // Every bullet in the list must have a command with a damage result, as both are
        // dereferenced unchecked.
        mix(uint64_t(bullet.command->damageResult->damage()));
    }
    return hash;
}

} // namespace drevan
