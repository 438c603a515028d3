#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"
#include "units/master/enemy_unit_info.h"

namespace drevan {

class BattleUI;
class GaugeUI;
class Image;
class RawImage;
class UiRect;

/// The plate of one body part of a large enemy: its icon, HP with a lagging damage bar, break gauge, dead mark and
/// target cursor. The battle screen fills it every frame.
class BodyPartPanel final : public Component {
public:
    /// `isDirect`: the target changed this frame, so the damage bar jumps to the HP bar.
    void SetHpGauge(int64_t hp, int64_t hpMax, bool isDirect);
    void SetBreakGauge(int bp, int bpMax, bool isRush);
    void SetSkillGauge(float ratio);
    void SetFaceImage(Color color);
    void SetActiveParameterType(bool active);
    void DispTargetCursor(bool shown);
    Ref<UiRect> RectHpGauge() const { return rectHpGauge; }
    Ref<UiRect> RectStaminaGauge() const { return rectStaminaGauge; }
    /// Where the part's break effect plays.
    Ref<UiRect> RectFace() const;
    bool isDeadIconShown() const { return isDispDeadIcon; }

    int index = 0;
    EnemyUnitInfo::BodyPartInfo currentBodyPartInfo;

private:
    COMPONENT(BodyPartPanel, Component);
    void OnBegin() override;
    void OnFrame() override;

    Ref<Image> imageHpBar;
    Ref<Image> imageDamageBar;
    Ref<SceneObject> hpGaugeObject;
    Ref<RawImage> rawImageFace;
    Ref<Image> imageParamIcon;
    float minFillAmount = 0.02f;
    int gaugeWaitFrame = 120;
    int gaugeSpeedFrame = 60;
    Ref<GaugeUI> gaugeUI;
    Ref<SceneObject> targetCursorImage;
    Ref<Image> deadIcon;
    Ref<UiRect> rectHpGauge;
    Ref<UiRect> rectStaminaGauge;
    int waitFrame = 0;
    float gaugeDistance = 0;
    Ref<Image> targetImageHP;
    Ref<Image> targetImageDamage;
    bool isDispDeadIcon = false;
    Vec3 cursorAngle{0, 0, 1};
};

/// The tap area of a body-part plate: a release aims at that part.
class BodyPartTargetViewUI final : public Component, public PointerDownListener, public PointerUpListener {
public:
    void OnPointerDown(PointerEvent&) override {}
    void OnPointerUp(PointerEvent&) override;

private:
    COMPONENT(BodyPartTargetViewUI, Component);
    void OnBegin() override;

    Ref<BattleUI> _battleUI;
    Ref<BodyPartPanel> _bodyPartPanel;
};

} // namespace drevan
