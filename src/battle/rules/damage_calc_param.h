#pragma once

#include "engine/core/asset.h"
#include "engine/core/schema.h"
#include "units/master/damage_calc_attribute.h"

namespace drevan {

/// The constants of the damage formula: the built-in resource "Param/DamageCalcParam".
class DamageCalcParam : public Asset, public IDamageCalcAttribute {
public:
    /// What a chain of hits earns. The rate holds from its count on; the bonuses come at exactly that count.
    struct ComboInfo {
        int _comboCount = 0;
        float _damageRate = 1;
        int _spPerHit = 0;
        int _damageBreakScale = 0;

        static float GetDamageRate(std::span<const ComboInfo> rows, int count);
        static int GetSpPerHit(std::span<const ComboInfo> rows, int count);
        static int GetDamageBreakScale(std::span<const ComboInfo> rows, int count);
        static bool IsRoundCombo(std::span<const ComboInfo> rows, int count);
        RECORD(ComboInfo);
    };

    /// The rates of one attacker, by defender.
    struct AttributeVector {
        std::array<float, 5> vector{};

        RECORD(AttributeVector);
    };

    /// In ascending count.
    std::vector<ComboInfo> _damageInfo;
    float shieldRate = 0;
    float criticalRate = 0;
    float minRandom = 0;
    float maxRandom = 0;
    /// How many draws are averaged for the random factor.
    int randomSampleCount = 1;
    std::array<AttributeVector, 5> attributeMatrix;
    int areaFightKnockbackDamage = 10;

    /// Throws for what is not one of the five attributes.
    float GetAttributeValue(UnitAttribute attacker, UnitAttribute defender) const;
    std::vector<UnitAttribute> GetGoodAttribute(UnitAttribute attribute) const override;
    std::vector<UnitAttribute> GetBadAttribute(UnitAttribute attribute) const override;

    RECORD(DamageCalcParam);
};

} // namespace drevan
