/*
 * Gathers the names of effect templates as constants, together with the enums and the `Hit` record
 * from which the static methods choose among them. The constants are keys for
 * `EffectManager::GetEffect`, so each has to match the name of a loaded template for its effect to
 * appear. Nothing here holds state, so the methods can be called without an object.
 */
#pragma once

#include "units/abilities/condition_kind.h"
#include "units/enums/hit_type.h"
#include "units/enums/reaction_level.h"
#include "units/enums/unit_attribute.h"

#include <string>

namespace drevan {

class ItemData;

/// Which effect shows what. It is a base of `EffectManager`, under whose name it is used. An empty name is no effect.
struct EffectNames {
    static constexpr auto HitFinish = "eff_bt_bf_bfh01_01";
    // The same template as `HitFinish`, under a second constant: changing one does not change the
    // other.
    static constexpr auto BreakHitEffect = "eff_bt_bf_bfh01_01";
    static constexpr auto GuardHitEffect = "eff_bt0401_01";
    static constexpr auto AttributeIneffectiveHitEffect = "eff_bt_ie_hit01_01";
    static constexpr auto AttributeIneffectiveSkillHitEffect = "eff_bt_is_hit01_01";
    // Serves sub-actions, and also a bite at the skill level.
    static constexpr auto drevanSubActionHit = "eff_bt_nh_bit01_01";
    static constexpr auto BodyBrokenEffect = "eff_bt_ot_pbk01_01";
    static constexpr auto RevivalEffect = "eff_bt1401_01";
    static constexpr auto ReleaseAwakeEffect = "eff_bt1403_01";
    static constexpr auto FoorSmoke = "eff_bt1201_01";
    static constexpr auto SkillAuraDrevan = "eff_bt_sa_dvn01_01";
    static constexpr auto SkillAuraHuman = "eff_bt_sa_hum01_01";
    static constexpr auto RaidBossAuraDrevan = "eff_bt_cr_dvn01_02";
    static constexpr auto RaidBossAuraHuman = "eff_bt_cr_hum01_02";
    static constexpr auto TypeChangeAura = "eff_bt_st_tyc01_01";
    static constexpr auto EnhancedHitEffect = "eff_bt_eh_enh01_01";
    static constexpr auto SkillCutIn = "eff_bu_cm_cut01_01";
    static constexpr auto BgWeatherRain = "eff_bgrain_01l";
    static constexpr auto BgWeatherSnow = "eff_bgsnow_01l";
    static constexpr auto UIBreakDisp = "eff_bu_cm_bkd01_01";
    static constexpr auto UIBodyBreakDisp = "eff_bu_pb_pbk01_01";
    static constexpr auto UIRecoverEffect = "eff_bt0301_01";
    static constexpr auto UISPRecoverEffect = "eff_bt_st_usp01_01";
    static constexpr auto UIStoryChapterLock = "eff_hm_st_stg_01_01";
    static constexpr auto UIStoryChapterUnlock = "eff_hm_st_ulk_01_01";
    static constexpr auto UIStoryBook = "eff_hm_st_lgo_01_01";
    // One template for rewards of different rarity, told apart by the trigger kicked on it. It
    // doubles as the effect of `CaptureNotification`.
    static constexpr auto RewardEffect = "eff_u00601_03l";
    static constexpr auto AFHitEffect = "eff_co_bt_dmg01_01";
    static constexpr auto AFBulletEffect = "eff_co_bt_atk01_01";
    static constexpr auto AFDeadEffect = "eff_co_bt_ded01_01";
    static constexpr auto AFRecoverEffect = "eff_co_bt_hel01_01";
    static constexpr auto AFBuffEffect = "eff_co_bt_buf01_01";
    static constexpr auto AFFormationAura = "eff_co_bt_jin01_01";
    static constexpr auto AFGuardHitEffect = "eff_co_bt_dff01_01";

    // The values go to `KickTrigger` as plain numbers, 1 to 3, so reordering them changes which
    // trigger a reward kicks.
    NESTED_ENUM(RewardEffectTrigger, Normal = 1, SSR, NonFrameSSR);
    // The order is the index into the table in `GetInvasionUIEffectName`, and `Max` is its size,
    // so a new entry needs its name at the same place there.
    NESTED_ENUM(InvasionUIEffect, Popup, RaidAttack, RaidMove, RaidDead, EventOccur, AreaEffect, Fire, Smoke, CutInRaid,
                CutInPvP, OccurEvent, Dispatch, DispatchNotification, CaptureNotification, Circle, Explosion, Max);

    /// What of an attack command and its result decides the effects of the hit.
    struct Hit {
        // `Other` has no hit effect. For the attribute effect, however, everything but `Skill`
        // counts as a plain hit, `Other` included.
        enum class Type { Other, Attack, Skill, SubAction };

        Type type = Type::Other;
        // `None` hands the choice to `overrideHitEff`, unless the hit is a finishing one.
        HitType hitType = HitType::None;
        /// For no hit type: a format that is given the reaction level, counted from 1.
        std::string overrideHitEff{};
        // Matters only for small damage, which then shows as large.
        bool isEnhancedHit = false;
        bool isFinishBlow = false;
        /// The attacker's.
        UnitAttribute attribute{};
        // Below 1 the hit shows as ineffective whatever the attribute; above 1 it shows the
        // attribute's colour; at exactly 1 it shows neither.
        float attributeRate = 1;
    };

    static std::string GetHitEffectName(const Hit& hit, ReactionLevel reactionLevel);
    static std::string GetAttributeHitEffectName(const Hit& hit);
    /// Values out of range give the nearest.
    static std::string GetInvasionUIEffectName(InvasionUIEffect ef);
    /// For a legion of the area fight.
    static std::string GetSkillConditionEffectName(ConditionKind kind);
    // Any rarity but `SSRare` gives `Normal`; the frame is considered only for that one.
    static RewardEffectTrigger GetRewardEffectTrigger(const ItemData& item);
};

} // namespace drevan
