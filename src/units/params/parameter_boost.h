#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace drevan {

class AttachmentData;
class WeaponParam;
struct SpecialEffectAreaTarget;
struct StatusUpperInfo;

/// Bonuses to a unit's parameters; name those that you mean: `ParameterBoost{.hpBonus = 50}`. Sums wrap in 32 bits.
struct ParameterBoost {
    int hpBonus = 0;
    int atkBonus = 0;
    /// Break power.
    int brkBonus = 0;
    /// Break defence.
    int brdBonus = 0;
    int apBonus = 0;
    int defBonus = 0;
    // For the area fight.
    int atkSpeedBonus = 0;
    int moveSpeedBonus = 0;
    int rangeBonus = 0;
    int skillChargeBonus = 0;
    int knockbackHpBonus = 0;
    int multiAttackNumBonus = 0;

    /// What a special effect adds to a unit with these values.
    static ParameterBoost From(const SpecialEffectAreaTarget& target, int64_t hp, int atk, int def, int ap, int brd);
    /// A weapon adds its energy to the break defence.
    static ParameterBoost From(const WeaponParam& weaponParam);

    void Apply(const StatusUpperInfo& statusUpper, int setCount);
    void Apply(const std::vector<std::shared_ptr<AttachmentData>>& attachments);

    /// The sum has no break power.
    ParameterBoost operator+(const ParameterBoost& other) const;
    bool operator==(const ParameterBoost&) const = default;
};

constexpr int WrappingSum(int64_t a, int64_t b) {
    return int(uint64_t(a) + uint64_t(b));
}

} // namespace drevan
