/*
 * Lists the fields of the battle's tuning data and answers the lookups that need more than reading
 * a field. The small records come first, then `QuestParam`, then the `BattleParam` that contains
 * them all. The lookups change nothing, and two of them return references into the asset, so their
 * results must not outlive it.
 */
#include "battle/rules/battle_param.h"

namespace drevan {

SCHEMA(DamageNumberParam, FIELDS(color, scale));
SCHEMA(RaidBossHpGaugeParam, FIELDS(gaugeColor, oneGaugeValue));
SCHEMA(BattleParam::ComboNumberDispInfo, FIELDS(_comboCount, _color, _scale));
// One list serves the default, PvP and raid settings alike, so a field added here belongs to all
// three.
SCHEMA(BattleParam::QuestParam,
       FIELDS(charaHomePositionZ, charaHomePositionRandomZ, charaMoveSpeed, blowOffFrameMin, blowOffFrameMax,
              blowOffHeightMin, blowOffHeightMax, blowOffMoveMin, blowOffMoveMax, blowOffHeightCurve, blowOffMoveCurve,
              blowOffBackFrame, dashFrame, dashMoveCurve, attackDistance, shiftDashHeight, shiftDashHeightCurve,
              backStepMoveCurve, handheldCameraSwaySpeed, handheldCameraSwayAmount, zoomHeightOffset,
              breakConcentratePower, breakConcentrateFrame, breakConcentrateCurve, roundComboCountMax,
              roundComboConcentratePowerMin, roundComboConcentratePowerMax, roundComboConcentrateFrame,
              roundComboConcentrateCurve, roundComboZoomInFrame, roundComboZoomStayFrame, roundComboZoomOutFrame,
              roundComboZoomInCurve, roundComboZoomOutCurve, roundComboZoomAngleMin, roundComboZoomAngleMax,
              roundComboLookAtRate));
// The fields are named one by one, so a new member of the class has to be added here as well to be
// part of the schema.
SCHEMA(BattleParam,
       FIELDS(pvpTurn, useShiftPoint, turnRecoverBpRate, turnRecoverHpRate, turnAddSp, sessionReviveHpRate,
              sessionReviveBpRate, breakSkillIds, skillAttackBodyPartDamageHpRate, skillAttackBodyPartDamageBpRate,
              autoTurnEndDelayFrame, autoTurnEndProgressFrame, endTurnProgressType, charaAdjustRadiuses,
              homePositionHeadingRange, gravity, resist, bound, hitBackSpeed, hitUpSpeed, hitUpHeightRate,
              idleAngleLerpRate, dashAngleLerpRate, attackAngleLerpRate, leaveDirSpeed, leaveSpeed, shiftDashDistance,
              deadShiftDashDistance, shiftDashWaitFrame, shiftDashWaitFrame2, skillHitInterval, statusEffectInterval,
              deadStartDelayFrame, adventStartDelayFrame, winLoseMotionStartFrame, dropItemFrame, dropDisappearFrame,
              raidBossDeadVanishFrame, springLerpRate, breakCameraFrame, raidBossStartCameraFrame,
              raidBossEndCameraFrame, raidBossDeathStartCameraFrame, raidBossDeathEndCameraFrame, directCameraPosition,
              directCameraEulerAngles, directCameraFieldOfView, cameraLerpType, chromaticAberrationColorGap,
              chromaticAberrationRadiusDark, targetCursorHeight, damageNumberParamNormal, damageNumberParamCritical,
              damageNumberParamSkill, damageNumberParamBreak, damageNumberParamSkillBreak, damageNumberParamBleeding,
              damageNumberParamRecover, enhancedHitEffectScale, breakUIEffectDelayFrame, skillNamePositionY,
              skillInfoPositionY, comboNumberDispInfo, comboUpScaleSize, comboScaleInterval, comboUpIntervalScaleSize,
              comboEffectInterval, dragThreshold, circleShadowColorR, circleShadowColorG, circleShadowColorB,
              circleShadowColorA, circleShadowRadius, circleShadowHeight, raidHpGaugeParam, questParamDefault,
              questParamPvP, questParamRaid, areaFightMaxSpGauge, areaFightSkillDelay, areaFightBulletRange,
              areaFightDefaultFormationIds, areaFightVoiceRateAttack, areaFightVoiceRateCritical));

// Only raids and PvP have settings of their own; every other type of quest shares the default
// ones.
const BattleParam::QuestParam& BattleParam::questParam(QuestType category) const {
    return category == QuestType::Raid  ? questParamRaid
           : category == QuestType::PvP ? questParamPvP
                                        : questParamDefault;
}

const BattleParam::ComboNumberDispInfo& BattleParam::GetComboNumberDispInfo(int count) const {
    // The fallback for a count below every entry. `at` throws on an empty list, so the asset needs
    // at least one look.
    const ComboNumberDispInfo* look = &comboNumberDispInfo.at(0);
    // Runs through to the end, so the last entry that fits wins, which is the highest only while
    // the list ascends. With looks from 1, 10 and 50, a count of 12 passes 1, settles on 10 and
    // rejects 50. If the order were 10, 1, 50, the same count would get the look of 1.
    for (const ComboNumberDispInfo& entry : comboNumberDispInfo) {
        if (entry._comboCount <= count) {
            look = &entry;
        }
    }
    return *look;
}

Color BattleParam::circleShadowColor() const {
    // Put together from the four separate numbers at each call, so a change to any of them shows
    // in the next colour that is asked for. The order of the arguments is red, green, blue, alpha.
    return Color::FromBytes(circleShadowColorR, circleShadowColorG, circleShadowColorB, circleShadowColorA);
}

} // namespace drevan
