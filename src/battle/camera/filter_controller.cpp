/*
 * Holds the settings of the battle camera's filters and applies them once a frame. OnBegin looks
 * up the filters on the same object, and a missing one is simply skipped. Setters may be called
 * many times in a frame, since the late frame uses the values last written.
 */
#include "battle/camera/filter_controller.h"

#include "battle/flow/battle_manager.h"
#include "engine/render/filters.h"
#include "engine/scene/scene_object.h"

namespace drevan {

SCHEMA(FilterController, OPTIONAL_FIELDS(motionBlurSkillAttack, isEnableMotionBlur));

void FilterController::OnBegin() {
    motionBlur = object().GetComponent<MotionBlurFilter>();
    concentrate = object().GetComponent<ConcentrateFilter>();
    chromaticAberration = object().GetComponent<ChromaticAberrationFilter>();
}

void FilterController::SetConcentrate(Vec3 position, float power) {
    concentratePosition = position;
    concentratePower = power;
}

void FilterController::SetChromaticAberration(float colorGap, float radiusDark) {
    // These values are kept in the filter itself, so a call made before OnBegin has found it has
    // no effect.
    if (chromaticAberration) {
        chromaticAberration->colorGap = colorGap;
        chromaticAberration->radiusDark = radiusDark;
    }
}

// Runs after the battle has written this frame's settings; a filter with nothing to draw costs no pass.
void FilterController::OnLateFrame() {
    if (motionBlur) {
        motionBlur->SetEnabled(isEnableMotionBlur);
        motionBlur->blurAmount = motionBlurSkillAttack;
    }
    if (concentrate) {
        const bool on = concentratePower > 0;
        concentrate->SetEnabled(on);
        if (on && BattleManager::IsExist()) {
            const Vec3 canvas = BattleManager::Instance().GetCanvasPosition(concentratePosition);
            // The filter takes its centre as a fraction of the reference canvas: a point halfway
            // across gives x 0.5.
            concentrate->center = Vec4(canvas.x / kReferenceCanvas.x, canvas.y / kReferenceCanvas.y, 0, 0);
            concentrate->radius = concentratePower;
        }
    }
    if (chromaticAberration) {
        // Either value alone keeps the filter on; both must be exactly 0 to switch it off.
        chromaticAberration->SetEnabled(chromaticAberration->colorGap != 0 || chromaticAberration->radiusDark != 0);
    }
}

} // namespace drevan
