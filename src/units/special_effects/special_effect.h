#pragma once

#include "engine/core/schema.h"
#include "units/enums/unit_invasion.h"

namespace drevan {

namespace SpecialEffectDefine {

ENUM(ParamType, Hp = 1, Atk, Def, Brd, Ap);
ENUM(CalcType, Add = 1, Sub, Mul, Sur);
ENUM(ContentId, None, Battle, AreaFight);

/// `None` for PvP, where special effects never apply.
ContentId ToContentId(EventCategory category);

} // namespace SpecialEffectDefine

/// A bonus on one value of a unit.
struct SpecialEffectParameter {
    bool IsParamType(SpecialEffectDefine::ParamType type) const { return paramType == type; }
    /// What it adds to the value.
    int CalcBoostParam(int baseParam) const;

    SpecialEffectDefine::CalcType effectType{};
    SpecialEffectDefine::ParamType paramType{};
    /// For `Mul`, a percentage.
    int paramValue = 0;
    RECORD(SpecialEffectParameter);
};

/// What every copy of one unit gains for a while.
struct SpecialEffectAreaTarget {
    /// What is added to the value; 0 when it has no bonus.
    int ParamBoost(SpecialEffectDefine::ParamType paramType, int baseParam) const;
    /// The first of that type, or null.
    const SpecialEffectParameter* GetSpecialEffectParameter(SpecialEffectDefine::ParamType paramType) const;
    bool HasAddAbility() const { return !addAbilityIdList.empty(); }
    bool IsAvailable() const;

    int unitId = 0;
    std::vector<SpecialEffectParameter> areaParam;
    /// Attachment ids.
    std::vector<int> addAbilityIdList;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RECORD(SpecialEffectAreaTarget);
};

/// The special effects of one ward, or of the whole city, in one kind of fight.
struct SpecialEffectArea {
    int areaNumber = 0;
    SpecialEffectDefine::ContentId contentId = SpecialEffectDefine::ContentId::Battle;
    std::vector<SpecialEffectAreaTarget> areaEffect;
    RECORD(SpecialEffectArea);
};

} // namespace drevan
