#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace drevan {

class ChromaticAberrationFilter;
class ConcentrateFilter;
class MotionBlurFilter;

/// The battle camera's full-screen filters: it holds their settings, and switches each on only while it has something
/// to draw. The battle writes the settings every frame.
class FilterController final : public Component {
public:
    void SetMotionBlur(bool enable) { isEnableMotionBlur = enable; }
    /// A power of 0 or less switches the pull off.
    void SetConcentrate(Vec3 position, float power);
    void SetChromaticAberration(float colorGap, float radiusDark);

    float motionBlurSkillAttack = 0.8f;
    bool isEnableMotionBlur = false;
    Vec3 concentratePosition{0};
    float concentratePower = 0;

private:
    COMPONENT(FilterController, Component);
    void OnBegin() override;
    void OnLateFrame() override;

    Ref<MotionBlurFilter> motionBlur;
    Ref<ConcentrateFilter> concentrate;
    Ref<ChromaticAberrationFilter> chromaticAberration;
};

} // namespace drevan
