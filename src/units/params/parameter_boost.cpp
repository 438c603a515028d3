/*
 * Builds and adds up parameter bonuses from special effects, weapons and attachments. The Apply
 * functions add to the object itself, so applying the same list twice counts it twice, while From
 * and the plus operator return new values.
 */
#include "units/params/parameter_boost.h"

#include "units/attachments/attachment_data.h"
#include "units/special_effects/special_effect.h"
#include "units/weapons/weapon_param.h"

namespace drevan {

ParameterBoost ParameterBoost::From(const SpecialEffectAreaTarget& target, int64_t hp, int atk, int def, int ap,
                                    int brd) {
    using enum SpecialEffectDefine::ParamType;
    // Break power is not set and stays 0. Designated initializers must follow the order in which
    // the fields are declared.
    return {.hpBonus = target.ParamBoost(Hp, int(hp)),
            .atkBonus = target.ParamBoost(Atk, atk),
            .brdBonus = target.ParamBoost(Brd, brd),
            .apBonus = target.ParamBoost(Ap, ap),
            .defBonus = target.ParamBoost(Def, def)};
}

ParameterBoost ParameterBoost::From(const WeaponParam& weaponParam) {
    return {.brdBonus = weaponParam.energy()};
}

void ParameterBoost::Apply(const StatusUpperInfo& statusUpper, int setCount) {
    // Widened first so that the products are computed in 64 bits; only the final sum wraps. Three
    // sets of hp 50 add 150.
    const int64_t sets = setCount;
    hpBonus = WrappingSum(hpBonus, sets * statusUpper.hp);
    atkBonus = WrappingSum(atkBonus, sets * statusUpper.attack);
    brkBonus = WrappingSum(brkBonus, sets * statusUpper.breakPower);
    brdBonus = WrappingSum(brdBonus, sets * statusUpper.bent);
}

void ParameterBoost::Apply(const std::vector<std::shared_ptr<AttachmentData>>& attachments) {
    for (const auto& attachment : attachments) {
        // Null entries and attachments of other kinds are skipped, and statusUpperInfo is read
        // only after this check.
        if (attachment && attachment->isStatusUpper()) {
            Apply(*attachment->statusUpperInfo, attachment->setCount);
        }
    }
}

ParameterBoost ParameterBoost::operator+(const ParameterBoost& other) const {
    using Self = ParameterBoost;
    Self sum;
    // Only the fields named here are added. A new field must be listed too, or it stays 0 in each
    // sum.
    for (const auto bonus : {&Self::hpBonus, &Self::atkBonus, &Self::brdBonus, &Self::apBonus, &Self::defBonus,
                             &Self::atkSpeedBonus, &Self::moveSpeedBonus, &Self::rangeBonus, &Self::skillChargeBonus,
                             &Self::knockbackHpBonus, &Self::multiAttackNumBonus}) {
        sum.*bonus = WrappingSum(this->*bonus, other.*bonus);
    }
    return sum;
}

} // namespace drevan
