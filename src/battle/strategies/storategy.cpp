/*
 * Runs both sides' turns as a small state machine driven by ticks. Starting a turn puts a strategy
 * in AI_Actor, where one tick makes at most one unit take a step. A step that reports a stop, or a
 * battle manager that accepts no command, moves it to AI_Wait until the side's living front units
 * are idle again. The manager holds one strategy for each side and forwards the turn calls by
 * `isPlayer`; before its Initialize they find no strategy and do nothing.
 */
#include "battle/strategies/storategy.h"

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/ai/battle_actor_ai.h"
#include "battle/flow/battle_manager.h"

namespace drevan::AIPattern {

SCHEMA(StorategyBase);
SCHEMA(UserStorategy);
SCHEMA(StorategyManager);

void StorategyBase::OnTurnUpdate() {
    switch (state) {
    case State::AI_Idle: UpdateIdle(); break;
    case State::AI_Actor: UpdateActor(); break;
    case State::AI_Wait: UpdateWait(); break;
    }
}

// IsFinish is virtual, so for a UserStorategy this looks at the whole front line again on each
// call.
bool StorategyBase::IsAct(const BattleActor& actor) const {
    return !IsFinish() && actor.isFront() && !actor.isParalyzed();
}

UserStorategy::Actors UserStorategy::GetActors() const {
    Actors units;
    for (const Ref<BattleActor>& unit : bm->charaManager()->GetActors()) {
        // Null entries are dropped here, so callers may dereference what they get.
        if (unit && unit->side() == side) {
            units.push_back(unit);
        }
    }
    return units;
}

UserStorategy::Actors UserStorategy::GetAliveFrontActors() const {
    Actors units;
    for (const Ref<BattleActor>& unit : GetActors()) {
        if (unit->isFront() && unit->isAlive()) {
            units.push_back(unit);
        }
    }
    return units;
}

void UserStorategy::OnTurnStart() {
    StorategyBase::OnTurnStart();
    // Covers the whole side, not just the front.
    for (const Ref<BattleActor>& unit : GetActors()) {
        if (unit->ai) {
            unit->ai->InitFrame();
        }
    }
}

// A unit without AI or a paralysed one counts as finished, so neither can hold up the turn. With
// three in front, one paralysed and one whose AI is done, 2 of 3 leaves the side unfinished; an
// empty front gives 0 of 0 and is finished.
bool UserStorategy::IsFinish() const {
    const Actors front = GetAliveFrontActors();
    const auto finished = std::ranges::count_if(
        front, [](const Ref<BattleActor>& unit) { return !unit->ai || unit->ai->IsFinish() || unit->isParalyzed(); });
    return size_t(finished) == front.size();
}

void UserStorategy::UpdateActor() {
    if (!bm->IsEnqueueCommand(false)) {
        ChangeState(State::AI_Wait);
        return;
    }
    const Actors front = GetAliveFrontActors();
    // Every AI is updated before any unit steps, so the choice below sees them all at the same
    // tick.
    for (const Ref<BattleActor>& unit : front) {
        if (unit->ai) {
            unit->ai->UpdateAI();
        }
    }
    for (const Ref<BattleActor>& unit : front) {
        // A step may end the battle's units; hold on to what is still there.
        if (!unit || !unit->ai || !IsAct(*unit) || !unit->ai->IsAttackFrame()) {
            continue;
        }
        if (unit->ai->Step().IsStop()) {
            ChangeState(State::AI_Wait);
        }
        // One step a tick, whether or not it stopped: the units later in the list get their chance
        // on a later tick.
        return;
    }
}

void UserStorategy::UpdateWait() {
    const Actors front = GetAliveFrontActors();
    // Also true for an empty front, so the strategy cannot get stuck waiting for nobody.
    if (std::ranges::all_of(front, [](const Ref<BattleActor>& unit) { return unit->isIdleStat(); })) {
        ChangeState(State::AI_Actor);
    }
}

void StorategyManager::Initialize(Ref<BattleManager> manager) {
    battleManager = manager;
    const Ref<UserStorategy> player = object().AddComponent<UserStorategy>();
    player->Initialize(manager, PlayerSide::First);
    playerStorategy = player;
    const Ref<UserStorategy> enemy = object().AddComponent<UserStorategy>();
    enemy->Initialize(manager, PlayerSide::Second);
    enemyStorategy = enemy;
}

void StorategyManager::OnTurnStart(bool isPlayer) {
    if (const Ref<StorategyBase> strategy = Of(isPlayer)) {
        strategy->OnTurnStart();
    }
}

void StorategyManager::OnTurnUpdate(bool isPlayer) {
    // A missing manager counts as no auto play. Turn start and end are forwarded regardless, so
    // the state is already right if auto play comes on during the turn.
    if (isPlayer && !(battleManager && battleManager->isAutoPlay)) {
        return;
    }
    if (const Ref<StorategyBase> strategy = Of(isPlayer)) {
        strategy->OnTurnUpdate();
    }
}

void StorategyManager::OnTurnEnd(bool isPlayer) {
    if (const Ref<StorategyBase> strategy = Of(isPlayer)) {
        strategy->OnTurnEnd();
    }
}

} // namespace drevan::AIPattern
