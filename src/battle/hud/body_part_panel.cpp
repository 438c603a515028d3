/*
 * Draws one enemy body part's plate from the values it is handed, and turns a tap on it into a
 * target choice. SetHpGauge moves the HP bar at once and stores the gap to the damage bar; OnFrame
 * then counts frames and drains the damage bar towards it, so the two share waitFrame and
 * gaugeDistance. The tap area finds its panel above it in the scene and reports the panel's index
 * to the battle manager.
 */
#include "battle/hud/body_part_panel.h"

#include "assets/icons/icon_atlas_manager.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/gauge_ui.h"
#include "battle/presentation/effects/effect_manager.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace drevan {

SCHEMA(BodyPartPanel,
       FIELDS(imageHpBar, imageDamageBar, hpGaugeObject, rawImageFace, gaugeUI, targetCursorImage, deadIcon,
              rectHpGauge, rectStaminaGauge),
       OPTIONAL_FIELDS(imageParamIcon, minFillAmount, gaugeWaitFrame, gaugeSpeedFrame));
SCHEMA(BodyPartTargetViewUI);

void BodyPartPanel::OnBegin() {
    gaugeUI->SetSkillGaugeActive(false);
    hpGaugeObject->SetActive(true);
    targetImageHP = imageHpBar;
    targetImageDamage = imageDamageBar;
}

Ref<UiRect> BodyPartPanel::RectFace() const {
    return rawImageFace->object().rect();
}

void BodyPartPanel::SetHpGauge(int64_t hp, int64_t hpMax, bool isDirect) {
    // A part with HP left keeps at least minFillAmount: 1 of 1000 shows 0.02 by default, not
    // 0.001. A maximum of zero or less gives 0 before any division.
    const float share = hp == 0 || hpMax <= 0 ? 0 : std::clamp(float(hp) / float(hpMax), minFillAmount, 1.0f);
    // Bars in use are chosen at start: before it, the layout's own bars serve.
    const Ref<Image>& hpBar = targetImageHP ? targetImageHP : imageHpBar;
    const Ref<Image>& damageBar = targetImageDamage ? targetImageDamage : imageDamageBar;
    if (damageBar) {
        // A heal lifts the damage bar too, so it never lies below the new share.
        if (share >= damageBar->amount()) {
            damageBar->SetAmount(share);
        }
        if (hpBar->amount() != share) {
            hpBar->SetAmount(share);
            waitFrame = 0;
            // Measured once for each change, so the drain keeps an even pace: from 0.8 to 0.5 the
            // gap is 0.3, or 0.005 a frame over the default 60 frames.
            gaugeDistance = damageBar->amount() - hpBar->amount();
        }
        if (isDirect) {
            damageBar->SetAmount(hpBar->amount());
        }
    }
    // The flag keeps the mark and the effect to one showing for each break, however often this is
    // called. HP above zero clears it again.
    if (hp <= 0 && !isDispDeadIcon) {
        isDispDeadIcon = true;
        deadIcon->object().SetActive(true);
        if (EffectManager::IsExist()) {
            EffectManager::Instance().CreateBreakBodyPartEffect(RectFace());
        }
    } else if (hp > 0 && isDispDeadIcon) {
        isDispDeadIcon = false;
        deadIcon->object().SetActive(false);
    }
}

void BodyPartPanel::OnFrame() {
    ++waitFrame;
    if (targetImageHP && targetImageDamage) {
        const float hpFill = targetImageHP->amount();
        if (targetImageDamage->amount() != hpFill && waitFrame > gaugeWaitFrame) {
            // The last step may be larger than what is left; max stops it at the HP bar.
            targetImageDamage->SetAmount(
                std::max(hpFill, targetImageDamage->amount() - gaugeDistance / float(gaugeSpeedFrame)));
        }
    }
    targetCursorImage->SetLocalEuler(targetCursorImage->localEuler() + cursorAngle);
}

void BodyPartPanel::SetBreakGauge(int bp, int bpMax, bool) {
    gaugeUI->SetStaminaGaugeMax(bpMax);
    gaugeUI->SetDispStaminaGauge(bp, bpMax);
}

void BodyPartPanel::SetSkillGauge(float ratio) {
    gaugeUI->SetDispSkillGauge(ratio);
}

void BodyPartPanel::SetFaceImage(Color color) {
    rawImageFace->SetColor(color);
    // Without part info there is no icon name to look up, so only the tint applies.
    if (currentBodyPartInfo.info) {
        IconAtlasManager::SetFaceTexture(rawImageFace, currentBodyPartInfo.iconName());
    }
}

void BodyPartPanel::SetActiveParameterType(bool active) {
    if (imageParamIcon) {
        imageParamIcon->object().SetActive(active);
    }
}

void BodyPartPanel::DispTargetCursor(bool shown) {
    targetCursorImage->SetActive(shown);
}

void BodyPartTargetViewUI::OnBegin() {
    _battleUI = object().GetComponentAbove<BattleUI>();
    _bodyPartPanel = object().GetComponentAbove<BodyPartPanel>();
}

void BodyPartTargetViewUI::OnPointerUp(PointerEvent&) {
    if (_battleUI && _bodyPartPanel && _battleUI->battleManager) {
        _battleUI->battleManager->OnClickBodyPartPanel(_bodyPartPanel->index);
    }
}

} // namespace drevan
