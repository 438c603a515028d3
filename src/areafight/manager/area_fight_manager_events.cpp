/*
 * Sets where both sides stand and turns skill requests into a state change. A formation is flipped
 * for its side once, when it is set, then kept in `formations` by player number, where
 * `GetFormationPosition` reads it slot by slot. A skill request waits in `requestPoolList`, moves
 * to the sent and event lists together, and leaves both once executed. Executing it only switches
 * the state and starts the cut-in, whose callback leaves the leader in `_pendingSkill`. A guide
 * pop-up can pause GameMain in the same way, and closing it resumes the fight.
 */
#include "areafight/manager/area_fight_manager.h"

#include "areafight/master/formation.h"
#include "battle/rules/battle_param.h"
#include "units/master/master_data_holder.h"

namespace drevan {

using namespace AreaFight;
using State = AreaFightManager::State;

namespace {

constexpr int SE_COM_02 = 1;
constexpr int SE_COM_03 = 2;

constexpr std::string_view kFormationEffect = "eff_co_bt_jin01_01";

} // namespace

// The briefing's formations and swaps, the skill events of both players, and the guide pop-ups.

AreaFightManager::FormationParam::FormationParam(std::shared_ptr<const Formation> formation,
                                                 Formation::FlipType flipType, IVector2 point)
    : formation(std::move(formation)), flipType(flipType) {
    // The member is tested, not the parameter of the same name, which is null once moved from.
    if (this->formation) {
        places = Formation::Flip(this->formation->places, flipType, point);
    }
}

// Formations.

void AreaFightManager::InitFormation() {
    std::vector<int> candidates;
    if (const Legion* leader = GetLeader(0)) {
        candidates = leader->AFCharaParam().GetPossessFormations();
    }
    // The leader's own formations come before the defaults, and that order is the one that the
    // index of `ChooseFormation` counts in.
    candidates.insert(candidates.end(), _setup.battleParam->areaFightDefaultFormationIds.begin(),
                      _setup.battleParam->areaFightDefaultFormationIds.end());
    _possessFormationIndex = 0;
    for (const int id : candidates) {
        // The first occurrence keeps its place: {5, 7} from the leader and defaults {1, 5} give
        // {5, 7, 1}, and a current formation of 7 gives index 1. A current formation that is not
        // in the list leaves the index at 0.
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
    // The leader's parameters turn the id from the setup into the one used; without a leader that
    // id is taken as it is.
    _enemyFormationId =
        enemyLeader ? enemyLeader->AFCharaParam().GetEnemyFormation(_setup.enemyFormationId) : _setup.enemyFormationId;
    SetFormation(1, _enemyFormationId, false);
}

// Both sides come through here, at the start and on a change; `isChange` only decides what is
// shown. The legions must already exist, as the walk below gives them their places and rotation.
void AreaFightManager::SetFormation(int playerNo, int formationId, bool isChange) {
    std::shared_ptr<const Formation> formation = _setup.masterData->Part<FormationTables>().GetFormationInfo(
        formationId, _setup.battleParam->areaFightDefaultFormationIds);
    // An id that yields no formation falls back to the built-in one, so the pointer can be
    // dereferenced for the screen at the end.
    if (!formation) {
        formation = std::make_shared<const Formation>(Formation::CreateDefaultFormation());
    }
    // The far side is flipped about the last chip of each axis: on a map 10 chips wide, the
    // point's x would be 9.
    FormationParam param = playerNo == 0
                               ? FormationParam(formation, Formation::FlipType::None, {0, 0})
                               : FormationParam(formation, Formation::FlipType::Area,
                                                {Global::Map::NUM_MAPCHIP_X - 1, Global::Map::NUM_MAPCHIP_Y - 1});
    const Formation::FlipType flipType = param.flipType;
    // Stored before the legions are walked, so that `GetFormationPosition` already answers with
    // the new places.
    formations[playerNo] = std::move(param);
    _charaManager->GetAllies(playerNo).ForEach([&](Legion& legion) {
        // The slot stays the same; it is set again because the place behind it has changed.
        legion.UpdateIndex(legion.Index());
        legion.SetRotation(Formation::GetDefaultRotation(flipType));
        if (isChange) {
            _screen->CreateFieldEffect(legion, kFormationEffect, 5);
        }
    });
    _screen->OnFormation(playerNo, *formation, isChange);
}

// Null until `SetFormation` has run for that player. The pointer stays valid when the other side
// is set, but the next change of the same side overwrites what it points to.
const AreaFightManager::FormationParam* AreaFightManager::GetFormation(int playerNo) const {
    const auto found = formations.find(playerNo);
    return found == formations.end() ? nullptr : &found->second;
}

IVector2 AreaFightManager::GetFormationPosition(int playerNo, int slot) const {
    const FormationParam* param = GetFormation(playerNo);
    // Checked here because the index operator throws on a slot out of range; the caller gets zero
    // instead.
    if (!param || slot < 0 || size_t(slot) >= param->places.size()) {
        return IVector2::zero;
    }
    return (*param)[slot].ToIntPosition();
}

bool AreaFightManager::ChooseFormation(int index) {
    // `index` is a position in `_possessFormations`, not a formation id. Outside the briefing, or
    // out of range, the choice is refused without a sound.
    if (!IsBriefing() || index < 0 || size_t(index) >= _possessFormations.size()) {
        return false;
    }
    if (index == _possessFormationIndex) {
        _screen->PlaySe(SE_COM_02);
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
        // With 2 and 4, the legion at 2 goes to 4 and the one at 4 to 2. The `else` keeps a legion
        // just moved to `sw2` from being moved back in the same visit. If nobody holds one of the
        // slots, the other legion simply moves there.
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

// True means queued, not carried out: the leader may still die before the event is executed.
bool AreaFightManager::RequestEvent(PacketData packet) {
    if (!CheckRequestEvent(packet.GetOwnerId())) {
        return false;
    }
    requestPoolList.push_back(packet);
    return true;
}

// One event per owner at a time, from the request until `DoneEvent`. The event list needs no look,
// as what enters it enters `sentPoolList` too.
bool AreaFightManager::CheckRequestEvent(int ownerId) const {
    const auto mine = [ownerId](const PacketData& packet) { return packet.GetOwnerId() == ownerId; };
    return IsPlayGame() && std::ranges::none_of(requestPoolList, mine) && std::ranges::none_of(sentPoolList, mine);
}

void AreaFightManager::SendEvent() {
    if (requestPoolList.empty()) {
        return;
    }
    // The sent copy blocks further requests from the owner while the event copy waits to be
    // executed.
    sentPoolList.insert(sentPoolList.end(), requestPoolList.begin(), requestPoolList.end());
    eventPoolList.insert(eventPoolList.end(), requestPoolList.begin(), requestPoolList.end());
    requestPoolList.clear();
}

void AreaFightManager::PollingEventPool() {
    for (size_t i = 0; i < eventPoolList.size();) {
        // Copied, as the erase below would leave a reference pointing at another event. After an
        // erase the next event slides into `i`, so the index moves on only past an event that
        // stays.
        const PacketData packet = eventPoolList[i];
        if (ExecuteEvent(packet)) {
            DoneEvent(packet);
            eventPoolList.erase(eventPoolList.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

// False keeps the event in the pool for a later poll. So when one side's skill has taken the fight
// out of GameMain, the other side's event waits instead of being lost.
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
    // The owner is enough to find it, as each has at most one event under way.
    const auto sent = std::ranges::find_if(
        sentPoolList, [&packet](const PacketData& each) { return each.GetOwnerId() == packet.GetOwnerId(); });
    if (sent != sentPoolList.end()) {
        sentPoolList.erase(sent);
    }
}

void AreaFightManager::InvokeSkill(Legion* leader) {
    // A leader that fell after the request loses the skill: the event still counts as executed,
    // and the fight stays in GameMain.
    if (!leader || leader->IsDead()) {
        return;
    }
    leader->PlaySkillVoice();
    _stateMachine.ChangeState(State::PlayerSkill);
    // The skill runs between two ticks: at the end of the cut-in, which never ends inside the tick that began it, and
    // on the next fixed step even when there is no cut-in to play (no portrait, or no screen): the fight must run the
    // same whatever is shown of it.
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
    // Noted before the switch to Tutorial, so that closing knows whether the pop-up interrupted
    // the fight.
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
    // Both tests are needed: a pop-up called outside GameMain paused nothing, and a fight given up
    // while one was open must not return to GameMain.
    if (_descriptionState == int(State::GameMain) && GetState() == State::Tutorial) {
        _stateMachine.ChangeState(State::GameMain);
    }
    _descriptionState = -1;
}

} // namespace drevan
