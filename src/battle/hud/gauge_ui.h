#pragma once

#include "engine/scene/component.h"

namespace drevan {

class ColorAnimaiton;
class Image;
class Sprite;

/// The break gauge as a row of segments, each holding one or more layers of points: a deeper layer takes the next
/// colour.
class StaminaGaugeUI final : public Component {
public:
    static constexpr int MaxNum = 10;

    /// Builds the segments' backgrounds on the first call, then shows the first `maxStamina` of them.
    void CreateGauge(int maxStamina);
    void SetDispStamina(int stamina, int maxStamina);

private:
    COMPONENT(StaminaGaugeUI, Component);

    /// Entry k - 1 colours a segment of k layers.
    std::vector<Color> overGaugeColor;
    std::vector<Ref<Image>> gauges;
    std::shared_ptr<Sprite> staminaBackgroungGauge;
    std::vector<Ref<SceneObject>> gaugeBgArray;
};

/// A unit's skill gauge, sub-action mark and break gauge. It draws only what it is given.
class GaugeUI final : public Component {
public:
    void SetSkillGaugeActive(bool active);
    void SetDispSkillGauge(float fill);
    void SetSubActionUI(bool flg);
    void SetStaminaGaugeMax(int maxStamina);
    void SetDispStaminaGauge(int stamina, int maxStamina);
    /// The single bar with its warnings near and at a break. `isRush` changes nothing.
    void SetDispBreakGauge(int bp, int maxBp, bool isRush);

    bool isDummy = false;

private:
    COMPONENT(GaugeUI, Component);

    Ref<Image> skillGauge;
    Ref<SceneObject> subActionUI;
    Ref<StaminaGaugeUI> staminaGauge;
    Ref<Image> backStamingaGauge;
    Ref<ColorAnimaiton> nearBreakColorAnim;
    Ref<ColorAnimaiton> maxBreakColorAnim;
    int _dispBpMax = 0;
    bool isPlayedNearColorAnim = false;
    bool isPlayedMaxColorAnim = false;
};

} // namespace drevan
