/*
 * Works out what a special effect adds to a unit's value and whether the effect is in force.
 * ParamBoost finds the first parameter of the asked type and lets it calculate; the result is the
 * bonus alone, without the base.
 */
#include "units/special_effects/special_effect.h"

#include "api/time/time_manager.h"
#include "engine/core/math.h"

namespace drevan {

using namespace SpecialEffectDefine;

SCHEMA(SpecialEffectParameter, FIELDS(effectType, paramType, paramValue));
SCHEMA(SpecialEffectAreaTarget, FIELDS(unitId, areaParam, addAbilityIdList, releaseUtcTime, expireUtcTime));
SCHEMA(SpecialEffectArea, FIELDS(areaNumber, contentId, areaEffect));

ContentId SpecialEffectDefine::ToContentId(EventCategory category) {
    switch (category) {
    case EventCategory::QuestEvent:
    case EventCategory::RaidEvent: return ContentId::Battle;
    case EventCategory::AreaFight: return ContentId::AreaFight;
    default: return ContentId::None;
    }
}

int SpecialEffectParameter::CalcBoostParam(int baseParam) const {
    switch (effectType) {
    case CalcType::Add: return paramValue;
    case CalcType::Mul:
        // paramValue is a percentage of the whole value, so the base is taken off again: 150 on a
        // base of 333 gives 499.5, floored to 499, and a bonus of 166. Values under 100 would make
        // the bonus negative and end at 0.
        return std::max(0, ToInt(std::floor(float(baseParam) * (float(paramValue) / 100)) - float(baseParam)));
    // Sub and Sur land here and add nothing.
    default: return 0;
    }
}

int SpecialEffectAreaTarget::ParamBoost(ParamType paramType, int baseParam) const {
    const SpecialEffectParameter* parameter = GetSpecialEffectParameter(paramType);
    return parameter ? parameter->CalcBoostParam(baseParam) : 0;
}

const SpecialEffectParameter* SpecialEffectAreaTarget::GetSpecialEffectParameter(ParamType paramType) const {
    const auto found = std::ranges::find(areaParam, paramType, &SpecialEffectParameter::paramType);
    // Points into areaParam, so it is valid only while that vector is unchanged.
    return found == areaParam.end() ? nullptr : &*found;
}

bool SpecialEffectAreaTarget::IsAvailable() const {
    return TimeManager::IsOpen(releaseUtcTime, expireUtcTime);
}

} // namespace drevan
