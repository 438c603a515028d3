#pragma once

#include "battle/actors/chara_pos_type_info.h"
#include "battle/rules/actor_mask.h"
#include "engine/scene/component.h"
#include "units/abilities/ability_info.h"
#include "units/enums/party_pos_type.h"

namespace drevan {

class BattleActor;
class BattleManager;
class ObjectTemplate;
class CharaStatus;
class PlayerStatus;
class UiRect;

/// What the battle's clear record takes the units from.
class IAcceptCharacter {
public:
    using Actors = std::vector<Ref<BattleActor>>;

    virtual const Actors& Players() const = 0;
    virtual const Actors& Enemies() const = 0;

protected:
    ~IAcceptCharacter() = default;
};

/// The units of a battle, both sides: it makes them, runs their logic, keeps the front rows from overlapping and finds
/// them for the rules. Abilities that reach across the roster are applied here.
class CharaManager : public Component, public IAcceptCharacter {
public:
    using Actors = IAcceptCharacter::Actors;

    /// Makes a unit of `playerStatus`'s side at the slot (x, y, z and the facing in w). Throws for a missing model.
    Ref<BattleActor> Create(std::shared_ptr<PlayerStatus> playerStatus, std::shared_ptr<CharaStatus> charaStatus,
                            Ref<SceneObject> root, Vec4 slotPosition, Ref<BattleManager> bm);

    /// One fixed step of every unit, then the push between front units.
    void UpdateLogic();
    void CollideActors();
    /// Lets the three visible units that waited longest redraw their shadows, or every one when forced.
    void UpdateShadowTextureFlag(bool isForceUpdate);
    void InitializeShadowReceiver();

    void DeleteActor(Actors& list);
    void DeleteEnemies() { DeleteActor(_enemyActors); }
    void DeletePlayers() { DeleteActor(_playerActors); }
    void DeleteAllActor();

    // Look-ups. Lists are in the order of creation; what is not found is null.

    const Actors& GetActors() const { return *actors; }
    const Actors& GetActors(PlayerSide side) const { return side == PlayerSide::First ? _playerActors : _enemyActors; }
    const Actors& GetOtherActors(PlayerSide side) const { return GetActors(PlayerSideUtility::ToOtherSide(side)); }
    const Actors& Players() const override { return _playerActors; }
    const Actors& Enemies() const override { return _enemyActors; }
    Ref<BattleActor> GetActor(int64_t id) const;
    Ref<BattleActor> GetBossEnemy() const;
    Ref<BattleActor> GetCharaByPosType(PartyPosType postype, PlayerSide side) const;
    /// By the place that the unit will have once its shifts are shown.
    Ref<BattleActor> GetExchangedCharaByPosType(PartyPosType postype, PlayerSide side) const;
    Ref<BattleActor> GetCharaBack(PlayerSide side) const;
    Ref<BattleActor> GetExchangedCharaBack(PlayerSide side) const;
    Actors ExtractActors(PlayerSide side, std::optional<bool> isAlive, std::optional<bool> isFront) const;
    ActorMask ExtractActorsMask(PlayerSide side, std::optional<bool> isAlive, std::optional<bool> isFront) const;
    ActorMask playersMask() const { return ExtractActorsMask(PlayerSide::First, true, std::nullopt); }
    ActorMask enemiesMask() const { return ExtractActorsMask(PlayerSide::Second, std::nullopt, std::nullopt); }
    /// The living of the first side.
    Actors players() const { return ExtractActors(PlayerSide::First, true, std::nullopt); }
    Actors frontPlayers() const { return ExtractActors(PlayerSide::First, true, true); }
    /// The whole second side, the fallen too.
    Actors enemies() const { return ExtractActors(PlayerSide::Second, std::nullopt, std::nullopt); }
    Actors aliveEnemies() const { return ExtractActors(PlayerSide::Second, true, std::nullopt); }
    /// No unit moves or waits on a command that it has begun.
    bool IsAllCharaIdle() const;

    // Abilities across the roster.

    void ResetConditions();
    void ApplyAbilities(bool isPlayerSide);
    void ApplyAbility(Ref<BattleActor> actor);
    void ApplyAbilityInternal(AbilityInfo::Kind kind, Ref<BattleActor> actor, bool breakAttachment, bool isAwake);
    void ApplyBreakAbility(PlayerSide playerSide);
    void ApplyBreakOrDead();
    /// The revived unit takes again what the others' standing abilities give it.
    void ReviveAbility(Ref<BattleActor> actor);
    void ReceiveAbilityActor(Ref<BattleActor> receiveactor, Ref<BattleActor> actor, AbilityInfo::Kind kind);
    void InternalReceiveAbilityActor(Ref<BattleActor> receiveactor, Ref<BattleActor> actor,
                                     const std::vector<std::shared_ptr<const AbilityInfo>>& abilities,
                                     const std::map<int, int>& slotIDs);
    Actors GetAbilityTargets(Ref<BattleActor> actor, AbilityRange range) const;
    void ApplyPvPAreaEffect(bool isPlayerAreaInfo);

    Ref<UiRect> charaUIPositionRoot;
    std::shared_ptr<ObjectTemplate> charaUIPositionTemplate;
    /// The enemies and parts that fell in this wave, for the snapshot.
    std::vector<CharaPosTypeInfo> deadEnemyPosTypes;

private:
    COMPONENT(CharaManager, Component);

    Actors _playerActors;
    Actors _enemyActors;
    /// Shared with the masks over it, which follow it as it changes.
    std::shared_ptr<Actors> actors = std::make_shared<Actors>();
    Actors visibleActors;
};

} // namespace drevan
