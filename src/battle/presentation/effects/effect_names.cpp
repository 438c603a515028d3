/*
 * Chooses effect names from the facts of a hit, a condition, an item or an invasion event. The
 * methods are pure lookups that keep no state between calls, and most cases without a match give
 * an empty name. A hit's name is settled in steps, from its kind through the finishing blow to its
 * level, and only then does `HitEffectOf` consult the weapon table.
 */
#include "battle/presentation/effects/effect_names.h"

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "units/items/item_data.h"
#include "units/params/chara_param.h"

#include <array>
#include <map>

namespace drevan {
namespace {

/// A skill's variant of a hit type lies this far above it, and shows only at the skill level.
constexpr int kSkillOffset = 100;

std::string HitEffectOf(HitType type, ReactionLevel level) {
    static const std::map<HitType, std::string> weapons = {
        {HitType::StrikeNormal, "smh"}, {HitType::SlashNormal, "sla"},  {HitType::BrandelShotSingle, "ssq"},
        {HitType::RifleNormal, "smg"},  {HitType::ThraneNormal, "arc"}, {HitType::BrandelShotBurst, "faq"},
        {HitType::VestrelShot, "urc"}};
    // Below the skill level the name carries the level, counted from 1: `SlashNormal` at a level
    // of value 0 gives "eff_bt_nh_sla01_01". The `isKnown` test also keeps `at` from throwing.
    if (level != ReactionLevel::SkillDamage) {
        const bool isKnown = weapons.contains(type) && size_t(level) <= size_t(ReactionLevel::LargeDamage);
        return isKnown ? Format("eff_bt_nh_{0}0{1}_01", weapons.at(type), int(level) + 1) : "";
    }
    // These two are not in the weapon table, so they have an effect at the skill level only.
    if (type == HitType::Bite || type == HitType::Repair) {
        return type == HitType::Bite ? EffectNames::drevanSubActionHit : "eff_bt_zo_fix01_01";
    }
    // Folds a skill's variant onto its base type: 103 is looked up as 3, while 100 is looked up
    // unchanged.
    const auto weapon = weapons.find(int(type) > kSkillOffset ? HitType(int(type) - kSkillOffset) : type);
    return weapon != weapons.end() ? Format("eff_bt_sn_{0}01_01", weapon->second) : "";
}

} // namespace

std::string EffectNames::GetHitEffectName(const Hit& hit, ReactionLevel reactionLevel) {
    if (hit.type != Hit::Type::Attack && hit.type != Hit::Type::Skill) {
        return hit.type == Hit::Type::SubAction ? drevanSubActionHit : "";
    }
    // Comes before the level and the override are considered, so a finishing blow hides both.
    if (reactionLevel == ReactionLevel::HitFinish || hit.isFinishBlow) {
        return HitFinish;
    }
    // Has to precede the choice below, so that the raised level also reaches an override format.
    // Other levels stay as they are.
    if (reactionLevel == ReactionLevel::SmallDamage && hit.isEnhancedHit) {
        reactionLevel = ReactionLevel::LargeDamage;
    }
    return hit.hitType == HitType::None ? Format(hit.overrideHitEff, int(reactionLevel) + 1)
                                        : HitEffectOf(hit.hitType, reactionLevel);
}

std::string EffectNames::GetAttributeHitEffectName(const Hit& hit) {
    constexpr std::array kColors = {"red", "gle", "blu", "pur", "yel"};
    const bool isSkill = hit.type == Hit::Type::Skill;
    if (hit.attributeRate < 1) {
        return isSkill ? AttributeIneffectiveSkillHitEffect : AttributeIneffectiveHitEffect;
    }
    // An attribute of value 0 wraps round to a huge index and fails the range test below. Value 1
    // gives "red", so a skill at rate 1.5 shows "eff_bt_as_red01_01"; a rate of exactly 1 shows
    // nothing.
    const size_t index = size_t(hit.attribute) - 1;
    if (hit.attributeRate > 1 && index < kColors.size()) {
        return Format("eff_bt_{0}_{1}01_01", isSkill ? "as" : "ab", kColors[index]);
    }
    return "";
}

std::string EffectNames::GetInvasionUIEffectName(InvasionUIEffect ef) {
    // In the order of the enum, which serves as the index. An enumerator added without a name
    // would leave a null at the end.
    constexpr std::array<const char*, size_t(InvasionUIEffect::Max)> kNames = {
        "eff_oc_cm_pop01_01", "eff_oc_bs_atk01_01", "eff_oc_bs_mov01_01", "eff_oc_bs_ded01_01",
        "eff_oc_ad_oub01_01", "eff_oc_ad_are01_01", "eff_oc_mp_fir01_02", "eff_oc_mp_smk01_02",
        "eff_oc_ci_rba01_01", "eff_oc_ci_asu01_01", "eff_oc_ci_inc01_01", "eff_oc_ad_des01_02",
        "eff_oc_ad_dit01_01", RewardEffect,         "eff_oc_mp_rnd01_02", "eff_oc_bs_bom01_01"};
    // `Max`, which is 16, falls back to 15, the explosion.
    return kNames[Clamp(int(ef), 0, int(kNames.size()) - 1)];
}

std::string EffectNames::GetSkillConditionEffectName(ConditionKind kind) {
    using enum ConditionKind;
    constexpr std::array kBuffs = {AttackUp,      DefUp,       AvoidUp,       MultiAttackNumUp,
                                   AttackSpeedUp, MoveSpeedUp, AttackRangeUp, CriticalUp};
    return std::ranges::count(kBuffs, kind) > 0 ? AFBuffEffect : "";
}

EffectNames::RewardEffectTrigger EffectNames::GetRewardEffectTrigger(const ItemData& item) {
    using enum RewardEffectTrigger;
    // A unit is rated by its own parameters where it has them, otherwise by the item's rarity.
    const auto unit = item.category == ItemKind::Unit ? item.GetCharaParam() : nullptr;
    const Rarity rarity = unit ? unit->rarity() : item.rarity;
    const bool hasSquareFrame = item.IsFrameEnable() && !item.IsCircleFrameItem();
    return rarity != Rarity::SSRare ? Normal : hasSquareFrame ? SSR : NonFrameSSR;
}

} // namespace drevan
