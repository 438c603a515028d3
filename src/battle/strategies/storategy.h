#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "units/enums/player_side.h"

#include <vector>

namespace drevan {

class BattleActor;
class BattleManager;

namespace AIPattern {

/// Plays one side's turn for the computer: tick by tick it lets the first front unit whose wait has run out act, waits
/// while the units move, and tells when the side is done.
class StorategyBase : public Component {
public:
    NESTED_ENUM(State, AI_Idle, AI_Actor, AI_Wait);

    virtual void OnTurnStart() { state = State::AI_Actor; }
    virtual void OnTurnUpdate();
    virtual void OnTurnEnd() { state = State::AI_Idle; }
    virtual bool IsFinish() const { return false; }
    virtual void UpdateIdle() {}
    virtual void UpdateActor() {}
    virtual void UpdateWait() {}

    void ChangeState(State value) { state = value; }
    /// It may act: the side has not finished, and the unit stands in front and is not paralysed.
    bool IsAct(const BattleActor& actor) const;

    State state = State::AI_Idle;

private:
    COMPONENT(StorategyBase, Component);
};

/// The strategy of one side, by the AI of each of its units.
class UserStorategy : public StorategyBase {
public:
    using Actors = std::vector<Ref<BattleActor>>;

    void Initialize(Ref<BattleManager> battleManager, PlayerSide playerSide) {
        bm = battleManager;
        side = playerSide;
    }
    Actors GetActors() const;
    Actors GetAliveFrontActors() const;

    void OnTurnStart() override;
    bool IsFinish() const override;
    void UpdateActor() override;
    void UpdateWait() override;

    Ref<BattleManager> bm;
    PlayerSide side = PlayerSide::First;

private:
    COMPONENT(UserStorategy, StorategyBase);
};

/// One strategy for each side of the battle.
class StorategyManager : public Component {
public:
    /// Adds both strategies to this object.
    void Initialize(Ref<BattleManager> manager);
    void OnTurnStart(bool isPlayer);
    /// The player's side only plays itself under auto play.
    void OnTurnUpdate(bool isPlayer);
    void OnTurnEnd(bool isPlayer);
    bool IsPlayerAIFinish() const { return playerStorategy && playerStorategy->IsFinish(); }
    bool IsEnemyAIFinish() const { return enemyStorategy && enemyStorategy->IsFinish(); }

    Ref<StorategyBase> playerStorategy;
    Ref<StorategyBase> enemyStorategy;
    Ref<BattleManager> battleManager;

private:
    COMPONENT(StorategyManager, Component);
    Ref<StorategyBase> Of(bool isPlayer) const { return isPlayer ? playerStorategy : enemyStorategy; }
};

} // namespace AIPattern

} // namespace drevan
