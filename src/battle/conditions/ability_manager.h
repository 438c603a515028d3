#pragma once

#include "battle/conditions/battle_actor_condition.h"

#include <vector>

namespace drevan {

class BattleManager;
class CharaManager;

/// Carries out the dormant abilities of the battle's units: each time an event of its trigger happens to its holder,
/// such an ability gives the units in its range HP, break points, skill points or action points, and is announced.
class AbilityManager {
public:
    /// Keeps the roster that the controller has now.
    explicit AbilityManager(Ref<BattleManager> controller);

    Ref<BattleManager> battleManager() const { return _battleManager; }
    void SetBattleManager(Ref<BattleManager> controller) { _battleManager = controller; }
    Ref<CharaManager> charaManager() const { return _charamanager; }
    void SetCharaManager(Ref<CharaManager> roster) { _charamanager = roster; }

    /// Executes the ability once for the unit that holds it.
    void Apply(const BattleActorCondition::Ability& content, Ref<BattleActor> usedChara);
    void ApplyTarget(const BattleActorCondition::AbilityContent& content, Ref<BattleActor> target,
                     Ref<BattleActor> caster);
    /// A heal by a `Recovery` ability does not set off `Recovery` abilities again.
    static bool IsAddRecovery(const AbilityInfo& info);
    /// A fixed gain, or a percentage of the base.
    static float GetValue(BaseInfo::CalcType type, float gain, float baseValue);

private:
    Ref<BattleManager> _battleManager;
    Ref<CharaManager> _charamanager;
    /// The abilities being carried out now: a gain that sets off the same ability again is not repeated.
    std::vector<const BattleActorCondition::AbilityContent*> _applying;
};

} // namespace drevan
