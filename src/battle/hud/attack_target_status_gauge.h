#pragma once

#include "engine/scene/component.h"

namespace drevan {

class BattleActor;
class HpGaugeController;
class Image;
class ScaleAnimation;
class StaminaGaugeUI;
class UiRect;

/// The small HP and break gauge that floats over the head of the targeted enemy on the field.
class AttackTargetStatusGauge final : public Component {
public:
    static constexpr int DP_SCALE_FRAME = 80;

    /// A new unit is drawn at once; the same one, while hidden, snaps its bars to what was last drawn.
    void SetData(Ref<BattleActor> actor);
    void Disp(bool visible);
    bool IsDisp() const { return isDisp; }
    Ref<UiRect> RectHpGauge() const { return rectHpGauge; }
    Ref<UiRect> RectStaminaGauge() const { return rectStaminaGauge; }
    const Ref<BattleActor>& actor() const { return _actor; }
    /// A raid boss's HP is drawn in layers.
    bool IsRaidHpGauge() const;

private:
    COMPONENT(AttackTargetStatusGauge, Component);
    void OnFrame() override;
    void UpdatePosition();
    float HpShare(int64_t hp, float least) const;
    void UpdatePlainHp(int64_t hp);

    Ref<UiRect> rect;
    Ref<Image> _hpGaugeImage;
    Ref<Image> _hpDamageGaugeImage;
    Ref<HpGaugeController> _raidHpGauge;
    Ref<StaminaGaugeUI> _dpGauge;
    Ref<ScaleAnimation> _dpDamageScaleAnim;
    Ref<UiRect> rectHpGauge;
    Ref<UiRect> rectStaminaGauge;
    Ref<BattleActor> _actor;
    bool isDisp = false;
    int64_t _dispHp = 0;
    int _dispBp = 0;
    float minFillAmount = 0.05f;
    int hpGaugeWaitFrame = 120;
    int hpGaugeSpeedFrame = 60;
    int waitFrame = 0;
    float gaugeDistance = 0;
    int dpScaleWaitFrame = 0;
};

} // namespace drevan
