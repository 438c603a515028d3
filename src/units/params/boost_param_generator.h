#pragma once

#include "engine/core/registered_link.h"
#include "units/params/parameter_boost.h"

namespace drevan {

class AbilityInfo;
class AreaFightLeaderParam;
class CharaParam;

/// Works out what a unit's support abilities add to the values that screens show.
namespace BoostParamGenerator {

using Abilities = std::vector<std::shared_ptr<const AbilityInfo>>;

/// Appends the abilities, with each `Multiple` one replaced by its parts. Parts that do not exist are left out.
void DivideAbilityMinimumUnits(Abilities& minimumUnits, const Abilities& possess);
void DivideAbilityMinimumUnits(Abilities& minimumUnits, const std::shared_ptr<const AbilityInfo>& possess);
/// The `Support` abilities among those parts.
Abilities SupportAbilities(const Abilities& possess);

ParameterBoost CreateSupportAbilityBoost(const CharaParam& cp);

/// What a legion's support abilities, its supporters' and its set bonuses', add to its values outside the fight.
ParameterBoost CreateAreaFightSupportAbilityBoost(const AreaFightLeaderParam& leader);

} // namespace BoostParamGenerator

/// What support abilities add to a unit's values outside a battle, as the battle's conditions reckon them. The
/// battle registers it (`SupportAbilityLink::Maker`) from its own source file; without it they add nothing.
class SupportAbilityLink {
public:
    using Maker = RegisteredLink<SupportAbilityLink>::Maker;
    /// Null when none was registered.
    static SupportAbilityLink* Get() { return RegisteredLink<SupportAbilityLink>::Get(); }

    virtual ~SupportAbilityLink() = default;

    /// What `supports`, each a single `Support` ability, add to the values of `cp`.
    virtual ParameterBoost Boost(const CharaParam& cp, const BoostParamGenerator::Abilities& supports) const = 0;
};

/// What support abilities add to a legion's values outside the fight, as the area fight's legion conditions reckon
/// them. The area fight registers it (`AreaFightSupportAbilityLink::Maker`) from its own source file; without it they
/// add nothing.
class AreaFightSupportAbilityLink {
public:
    using Maker = RegisteredLink<AreaFightSupportAbilityLink>::Maker;
    /// Null when none was registered.
    static AreaFightSupportAbilityLink* Get() { return RegisteredLink<AreaFightSupportAbilityLink>::Get(); }

    virtual ~AreaFightSupportAbilityLink() = default;

    /// What `supports`, each a single `Support` ability, add to the values of `leader`.
    virtual ParameterBoost Boost(const AreaFightLeaderParam& leader,
                                 const BoostParamGenerator::Abilities& supports) const = 0;
};

} // namespace drevan
