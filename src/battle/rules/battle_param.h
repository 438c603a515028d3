#pragma once

#include "battle/rules/damage_number_param.h"
#include "battle/rules/quest_type.h"
#include "engine/core/asset.h"
#include "engine/core/curve.h"

namespace drevan {

/// How the countdown to the end of a turn is shown.
ENUM(EndTurnProgressType, None, Circle, Ring, LongBar, ShortBar, Text, ButtonRadial, ButtonVertical);
/// How camera settings are blended.
ENUM(CameraLerpType, Normal, Gaze);

/// The stacked bars of a raid boss's HP.
struct RaidBossHpGaugeParam {
    /// Used in rotation.
    std::vector<Color> gaugeColor;
    int64_t oneGaugeValue = 0;

    RECORD(RaidBossHpGaugeParam);
};

/// The tuning of the battle: the built-in resource "Param/BattleParam", held by the hub.
class BattleParam : public Asset {
public:
    /// The look of the combo counter from a count on.
    struct ComboNumberDispInfo {
        int _comboCount = 0;
        Color _color;
        float _scale = 1;

        RECORD(ComboNumberDispInfo);
    };

    /// Movement and presentation in one kind of battle. Curves run over the time 0..1.
    struct QuestParam {
        /// Depth of the home places from the centre line, and its random spread.
        float charaHomePositionZ = 0;
        float charaHomePositionRandomZ = 0;
        /// Of an idle unit that walks home.
        float charaMoveSpeed = 0;
        /// A blow-off draws its length (the top excluded), height and distance.
        int blowOffFrameMin = 0;
        int blowOffFrameMax = 0;
        float blowOffHeightMin = 0;
        float blowOffHeightMax = 0;
        float blowOffMoveMin = 0;
        float blowOffMoveMax = 0;
        Curve blowOffHeightCurve;
        Curve blowOffMoveCurve;
        int blowOffBackFrame = 0;
        /// Of a dash to the target, the way back and a shift.
        int dashFrame = 0;
        Curve dashMoveCurve;
        /// Kept from the target by a close-range attacker.
        float attackDistance = 0;
        float shiftDashHeight = 0;
        Curve shiftDashHeightCurve;
        Curve backStepMoveCurve;
        float handheldCameraSwaySpeed = 0;
        float handheldCameraSwayAmount = 0;
        /// Above the target's head, where zooms and focus effects aim.
        float zoomHeightOffset = 0;
        /// The focus blur after a break.
        float breakConcentratePower = 0;
        int breakConcentrateFrame = 0;
        Curve breakConcentrateCurve;
        /// A round combo's blur and zoom go from their least to their most at this count.
        int roundComboCountMax = 0;
        float roundComboConcentratePowerMin = 0;
        float roundComboConcentratePowerMax = 0;
        int roundComboConcentrateFrame = 0;
        Curve roundComboConcentrateCurve;
        int roundComboZoomInFrame = 0;
        int roundComboZoomStayFrame = 0;
        int roundComboZoomOutFrame = 0;
        Curve roundComboZoomInCurve;
        Curve roundComboZoomOutCurve;
        float roundComboZoomAngleMin = 0;
        float roundComboZoomAngleMax = 0;
        float roundComboLookAtRate = 0;

        RECORD(QuestParam);
    };

    int PVPTurn() const { return pvpTurn; }
    int UseShiftPoint() const { return useShiftPoint; }
    int autoTurnEndProgressStartFrame() const { return autoTurnEndDelayFrame - autoTurnEndProgressFrame; }
    const QuestParam& questParam(QuestType category) const;
    /// The last look that starts at or below `count`, else the first.
    const ComboNumberDispInfo& GetComboNumberDispInfo(int count) const;
    Color circleShadowColor() const;

    // Rules and gauges.

    /// At this turn a match is decided on HP.
    int pvpTurn = 30;
    /// What a shift costs.
    int useShiftPoint = 100;
    /// Each living unit of the back row recovers these at a turn change.
    float turnRecoverBpRate = 0;
    float turnRecoverHpRate = 0;
    int turnAddSp = 0;
    /// The fallen return with these when a wave is cleared.
    float sessionReviveHpRate = 0;
    float sessionReviveBpRate = 0;
    /// Applied to a unit whose body is broken.
    std::vector<int> breakSkillIds;
    /// Of a skill's hits on the parts that it is not aimed at.
    float skillAttackBodyPartDamageHpRate = 0;
    float skillAttackBodyPartDamageBpRate = 0;
    /// Idle frames until the turn ends by itself; the last of them show its progress.
    int autoTurnEndDelayFrame = 0;
    int autoTurnEndProgressFrame = 0;
    EndTurnProgressType endTurnProgressType{};

    // Movement and timing.

    /// By `ModelSizeType`.
    std::vector<float> charaAdjustRadiuses;
    float homePositionHeadingRange = 0;
    /// Added to the vertical speed every frame.
    float gravity = 0;
    /// Factors on the horizontal speed every frame, and on the vertical speed at a bounce.
    float resist = 0;
    float bound = 0;
    float hitBackSpeed = 0;
    float hitUpSpeed = 0;
    float hitUpHeightRate = 0;
    float idleAngleLerpRate = 0;
    float dashAngleLerpRate = 0;
    float attackAngleLerpRate = 0;
    /// Sideways and backwards, of a unit that leaves its place in a shift.
    float leaveDirSpeed = 0;
    float leaveSpeed = 0;
    /// From where a unit shifts in, for a living and for a dead one.
    float shiftDashDistance = 0;
    float deadShiftDashDistance = 0;
    /// Its wait when the other died on the spot, and when it was blown off.
    int shiftDashWaitFrame = 0;
    int shiftDashWaitFrame2 = 0;
    int skillHitInterval = 0;
    int statusEffectInterval = 0;
    int deadStartDelayFrame = 0;
    int adventStartDelayFrame = 0;
    int winLoseMotionStartFrame = 0;
    int dropItemFrame = 0;
    int dropDisappearFrame = 0;
    int raidBossDeadVanishFrame = 0;
    float springLerpRate = 0;

    // Camera and screen effects.

    int breakCameraFrame = 0;
    int raidBossStartCameraFrame = 0;
    int raidBossEndCameraFrame = 0;
    int raidBossDeathStartCameraFrame = 0;
    int raidBossDeathEndCameraFrame = 0;
    /// The only values that change at run time: the direct camera saves itself here.
    Vec3 directCameraPosition{};
    Vec3 directCameraEulerAngles{};
    float directCameraFieldOfView = 0;
    CameraLerpType cameraLerpType{};
    float chromaticAberrationColorGap = 0;
    float chromaticAberrationRadiusDark = 0;
    float targetCursorHeight = 0;

    // Numbers, texts and the combo counter.

    DamageNumberParam damageNumberParamNormal;
    DamageNumberParam damageNumberParamCritical;
    DamageNumberParam damageNumberParamSkill;
    DamageNumberParam damageNumberParamBreak;
    DamageNumberParam damageNumberParamSkillBreak;
    DamageNumberParam damageNumberParamBleeding;
    DamageNumberParam damageNumberParamRecover;
    float enhancedHitEffectScale = 0;
    int breakUIEffectDelayFrame = 0;
    int skillNamePositionY = 0;
    int skillInfoPositionY = 0;
    /// In ascending count.
    std::vector<ComboNumberDispInfo> comboNumberDispInfo;
    /// The counter swells at every hit, and again at every multiple of the interval.
    float comboUpScaleSize = 0;
    int comboScaleInterval = 0;
    float comboUpIntervalScaleSize = 0;
    int comboEffectInterval = 0;
    /// In pixels.
    int dragThreshold = 0;
    int circleShadowColorR = 0;
    int circleShadowColorG = 0;
    int circleShadowColorB = 0;
    int circleShadowColorA = 0;
    float circleShadowRadius = 0;
    float circleShadowHeight = 0;
    RaidBossHpGaugeParam raidHpGaugeParam;

    // By kind of battle.

    QuestParam questParamDefault;
    QuestParam questParamPvP;
    QuestParam questParamRaid;
    int areaFightMaxSpGauge = 1000;
    /// The longest that the opposing leader waits with a full gauge.
    int areaFightSkillDelay = 300;
    /// An attack of a longer range flies as a bullet.
    int areaFightBulletRange = 150;
    /// The first also stands in for an unknown formation.
    std::vector<int> areaFightDefaultFormationIds;
    /// Chances of a voice, in percent.
    int areaFightVoiceRateAttack = 10;
    int areaFightVoiceRateCritical = 100;

    RECORD(BattleParam);
};

} // namespace drevan
