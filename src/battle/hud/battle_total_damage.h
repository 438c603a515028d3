#pragma once

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

#include <array>

namespace drevan {

class Animator;
class Text;

/// The timing of the total-damage counter's effects, in rendered frames.
struct BattleTotalDamageParam {
    struct DamageEffectNodeParam {
        /// Frames counted before the effect's update begins.
        int startFrame = 0;
        /// The effect's length.
        int endFrame = 1;
        /// Its strength (the shake's reach).
        float value = 0;
        RECORD(DamageEffectNodeParam);
    };

    DamageEffectNodeParam countUpParam;
    DamageEffectNodeParam shakeParam;
    DamageEffectNodeParam lightParam;
    DamageEffectNodeParam appearParam;
    DamageEffectNodeParam disappearParam;
    RECORD(BattleTotalDamageParam);
};

/// The view of the counter: the battle's total and this turn's damage, each with a flash text, and their animators.
class TotalDamageController final : public Component {
public:
    NESTED_ENUM(TotalDamageType, Battle, Result);

    void Initialize();
    void ForceSetTotalValue(int64_t value);
    void ForceSetTurnValue(int64_t value);
    void SetTotalDamageText(int64_t value);
    void SetTurnDamageText(int64_t value);
    void StartAppearAnim();
    void StartDisappearAnim();
    void StartLightAnim();
    /// Jitters the numbers while `shaking`, else puts them back at rest.
    void UpdateShake(bool shaking, float strength);
    void SetOnlyTotalDamage();
    void SetLayer(int layer, float weight);

private:
    COMPONENT(TotalDamageController, Component);
    void Fire(const char* trigger);

    Ref<Text> totalDamageTextTitle;
    Ref<Text> totalDamageTextValue;
    Ref<Text> totalLightDamageText;
    Ref<Text> turnDamageTextTitle;
    Ref<Text> turnDamageTextValue;
    Ref<Text> turnLightDamageText;
    Ref<Animator> totalDamageAnimator;
    Ref<Animator> turnDamageAnimator;
};

/// Counts the shown totals up towards their targets, frame by frame.
class BaseTotalDamage : public Component {
public:
    struct DamageEffectNodeStatus {
        /// The node is running.
        bool isTrigger = false;
        /// Frames counted since the trigger.
        int frame = 0;
        /// True when the node has finished.
        Callback<bool(DamageEffectNodeStatus&)> updateCallback;
        BattleTotalDamageParam::DamageEffectNodeParam param;

        void Initialize() { Reset(); }
        void Reset() {
            isTrigger = false;
            frame = 0;
        }
        /// Frames since the node's update began.
        int progress() const { return frame - param.startFrame; }
    };

    virtual void Initialize();
    void ForceSetTotalValue(int64_t value);
    void ForceSetTurnValue(int64_t value);
    /// Once a rendered frame: advances the running nodes.
    void UpdateStatus();

protected:
    COMPONENT(BaseTotalDamage, Component);

protected:
    bool UpdateCountUp(DamageEffectNodeStatus& status);

    int64_t lastTotalDamage = 0;
    int64_t targetTotalDamage = 0;
    int64_t lastTurnDamage = 0;
    int64_t targetTurnDamage = 0;
    Ref<TotalDamageController> controller;
    BattleTotalDamageParam paramData;
    std::vector<DamageEffectNodeStatus> nodeStatus;
};

/// The battle's total-damage counter: it comes up as the player's side attacks, counts up with each hit, and goes
/// after a skill starts, the turn ends or a quiet spell.
class BattleTotalDamage final : public BaseTotalDamage {
public:
    NESTED_ENUM(BattleDamageEffectNodeType, CountUp, Shake, Light, Appear, Disappear, Max);

    void Initialize() override;
    void OnStartAttack();
    /// One hit of the player's side, with the battle's total and this turn's damage from before it.
    void OnDamage(int64_t totalLast, int64_t turnLast, int64_t damage);
    void OnStartSkill();
    void OnTurnEnd();
    void OnTurnStart() {}
    void SetEnable(bool enable);
    void StartAppearAnim();
    void StartDisappearAnim();

    bool IsEnable = true;
    bool isAppear = false;

    DamageEffectNodeStatus& countUpStatus() { return Node(BattleDamageEffectNodeType::CountUp); }
    DamageEffectNodeStatus& shakeStatus() { return Node(BattleDamageEffectNodeType::Shake); }
    DamageEffectNodeStatus& lightStatus() { return Node(BattleDamageEffectNodeType::Light); }
    DamageEffectNodeStatus& appearStatus() { return Node(BattleDamageEffectNodeType::Appear); }
    DamageEffectNodeStatus& disappearStatus() { return Node(BattleDamageEffectNodeType::Disappear); }

private:
    COMPONENT(BattleTotalDamage, BaseTotalDamage);
    DamageEffectNodeStatus& Node(BattleDamageEffectNodeType type) { return nodeStatus.at(size_t(type)); }

    void OnAppear();
    void OnAddTotalDamage(int64_t last, int64_t now);
    void OnAddTurnDamage(int64_t last, int64_t now);
    void OnAddDamageLight();
    void OnShakeDamage();
    bool UpdateShake(DamageEffectNodeStatus& status);
    bool UpdateLight(DamageEffectNodeStatus& status);
    bool UpdateAppear(DamageEffectNodeStatus& status);
    bool UpdateDisappear(DamageEffectNodeStatus& status);
};

} // namespace drevan
