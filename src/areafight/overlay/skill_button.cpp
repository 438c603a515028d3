/*
 * Shows a legion's skill gauge on a button and fires the skill when a copy of the button passes
 * SkillLine with the gauge full. The pointer handlers only set the phase and gather the finger's
 * travel and speed. OnFixedStep turns these into the copy's position and decides when to fire, and
 * OnFrame brings position and look to the scene. A cycle runs from Idle through Press, perhaps
 * Hold, to SkillDrag, then either back to Idle or through SkillStart.
 */
#include "areafight/overlay/skill_button.h"

#include "areafight/manager/area_fight_manager.h"
#include "areafight/rules/legion.h"
#include "assets/icons/icon_atlas_manager.h"
#include "battle/rules/battle_param.h"
#include "data/text/localize.h"
#include "engine/core/clock.h"
#include "engine/effects/lumo_instance.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_battle_data.h"

namespace drevan {

SCHEMA(SkillButton, FIELDS(rawImageFace, gauge, SkillText, rectObject), OPTIONAL_FIELDS(fullGlow, isDispDeadIcon));

namespace {

/// How much of the finger's travel the copy follows: all of it only with a full gauge.
float FollowShare(const AreaFight::Legion* leader) {
    if (!leader) {
        return 0.04f;
    }
    // Squared, so a low gauge feels heavy: empty gives 0.04, half gives 0.6 * 0.6 = 0.36, full
    // gives 1. No leader counts as an empty gauge.
    const float share = 0.8f * leader->GetSkillPointRatio() + 0.2f;
    return share * share;
}

int DragThreshold() {
    // Without battle parameters the threshold is 0, and any movement at all starts a drag.
    return BattleDataHub().battleParam ? BattleDataHub().battleParam->dragThreshold : 0;
}

} // namespace

void SkillButton::SetLegion(AreaFight::Legion* legion) {
    leader = legion;
    SetFaceImage(legion ? legion->AFCharaParam().icon() : "");
    SetDispSkill();
}

void SkillButton::SetFaceImage(const std::string& iconId) {
    if (iconId.empty()) {
        rawImageFace->SetEnabled(false);
        rawImageFace->SetTexture(nullptr);
        return;
    }
    IconAtlasManager::SetFaceTexture(rawImageFace, iconId);
    rawImageFace->SetColor({GRAY_COLOR_RATE, GRAY_COLOR_RATE, GRAY_COLOR_RATE, 1});
}

void SkillButton::SetDispSkill() {
    if (leader && gauge) {
        gauge->SetAmount(leader->GetSkillPointRatio());
    }
}

float SkillButton::skillPointRatio() const {
    return leader ? leader->GetSkillPointRatio() : 0;
}

Ref<UiRect> SkillButton::RectSkillGauge() const {
    return gauge ? gauge->object().rect() : nullptr;
}

bool SkillButton::IsUseSkillPointRatio() const {
    return leader && leader->GetSkillPointRatio() == 1;
}

bool SkillButton::IsButtonActive() const {
    return isSetCharacter && !isDispDeadIcon && managedUI &&
           managedUI->GetCurrentState() == int(AreaFightManager::State::GameMain);
}

void SkillButton::Invoke() {
    if (!leader) {
        return;
    }
    // A set callback replaces the request to the manager; the two never both run.
    if (onInvoke) {
        onInvoke(*leader);
    } else {
        leader->Manager().RequestEventSkill(*leader);
    }
}

// Passes on true for a press, false for a release and no value for a drag.
void SkillButton::OnButtonEvent(std::optional<bool> pressed) {
    if (managedUI && onButtonEvent) {
        onButtonEvent(pressed);
    }
}

void SkillButton::OnBegin() {
    phase = Phase::Idle;
    scale = targetScale = 1;
}

void SkillButton::OnPointerDown(PointerEvent&) {
    if (!IsButtonActive()) {
        return;
    }
    OnButtonEvent(true);
    // pressTime serves the hold test in OnFixedStep, lastTime the first speed that DragBy
    // measures.
    pressTime = lastTime = Clock::time();
    dragPosition = Vec2(0);
    // A press while the copy is flying off leaves SkillStart alone, so the flight runs to its end.
    if (phase == Phase::Idle) {
        phase = Phase::Press;
    }
}

void SkillButton::OnDrag(PointerEvent& event) {
    if (!IsButtonActive()) {
        return;
    }
    OnButtonEvent(std::nullopt);
    if (phase == Phase::Press || phase == Phase::Hold) {
        const Vec2 travel = ScreenVectorToVirtualVector(event.position - event.pressPosition, event);
        // Measured from the press point, not from the last event, so slow small movements add up
        // to a drag too.
        if (glm::length(travel) <= float(DragThreshold())) {
            return;
        }
        phase = Phase::SkillDrag;
    }
    DragBy(ScreenVectorToVirtualVector(event.delta, event).y, Clock::time());
}

void SkillButton::DragBy(float deltaY, float now) {
    const float dt = now - lastTime;
    lastTime = now;
    const float weighted = deltaY * FollowShare(leader);
    // Two drag events in one frame have no time between them to measure a speed by: the last speed stands.
    if (dt > 0) {
        // Travel per sixtieth of a second: 12 units in 0.02 s are 600 a second and give 10.
        // OnFixedStep adds such a velocity once a step.
        lastVelocity = weighted / dt / 60;
    }
    dragPosition.y += weighted;
}

void SkillButton::OnPointerUp(PointerEvent&) {
    if (IsButtonActive()) {
        OnButtonEvent(false);
        // The skill has already fired during the drag; going to Idle here would cut the flight
        // short.
        if (phase == Phase::SkillStart) {
            return;
        }
        if (phase == Phase::SkillDrag) {
            // The copy leaves the finger with its last speed, so a flick let go below the line can
            // still carry it across in Idle.
            velocity += lastVelocity;
        }
    }
    phase = Phase::Idle;
}

void SkillButton::FireSkill(float velocityShare) {
    // The phase changes before Invoke, which keeps the next steps from firing again and lets the
    // callback see the new phase.
    phase = Phase::SkillStart;
    velocity += velocityShare * lastVelocity;
    Invoke();
}

void SkillButton::OnFixedStep() {
    scale = Mix(scale, targetScale, 0.1f);
    position.y += velocity;
    switch (phase) {
    case Phase::Idle:
        // A spring back to rest that bounces off the button.
        velocity = (velocity - 0.02f * position.y) * 0.95f;
        if (position.y < 0) {
            velocity = -0.25f * velocity;
            position.y = 0;
        }
        if (IsUseSkillPointRatio() && position.y > SkillLine) {
            FireSkill(0.01f);
        }
        break;
    case Phase::Press:
        if (Clock::time() - pressTime > 0.5f) {
            phase = Phase::Hold;
        }
        break;
    case Phase::Hold: break;
    case Phase::SkillDrag:
        // Cleared so that the finger alone moves the copy, and no old speed is left to add to the
        // flick on release.
        velocity = 0;
        // The share counts a second time here, after DragBy: at half gauge 100 units of travel
        // move the copy by about 13, at full gauge by 100. A pull downwards is held at 0.
        position = dragPosition * FollowShare(leader);
        position.y = std::clamp(position.y, 0.0f, 500.0f);
        if (IsUseSkillPointRatio() && position.y > SkillLine) {
            FireSkill(0.1f);
        }
        break;
    case Phase::SkillStart:
        // The copy flies off, then drops back onto the button.
        velocity += 5;
        if (position.y > 1500) {
            phase = Phase::Idle;
            // The copy is put back just above the button at rest, and the spring of Idle brings it
            // down from there.
            position.y = 50;
            velocity = 0;
        }
        break;
    }
}

void SkillButton::OnFrame() {
    if (!isSetCharacter) {
        return;
    }
    SetDispSkill();
    if (IsUseSkillPointRatio()) {
        ShowFullLook();
    } else {
        ShowNotFullLook();
    }
    if (!dummyRoot) {
        return;
    }
    // Hidden only once it is both near the button and nearly still, as a copy passing through 0 in
    // a bounce is still moving. When neither branch applies, the copy stays as it was, so a press
    // without movement doesn't bring it up.
    if (phase == Phase::Idle && position.y <= 1 && std::abs(velocity) < 0.1f) {
        dummyRoot->SetActive(false);
    } else if (glm::length(position) >= 0.1f) {
        dummyRoot->SetActive(true);
        if (const Ref<UiRect> rect = dummyRoot->rect()) {
            rect->SetAnchoredPosition(position);
        } else {
            dummyRoot->SetLocalPosition({position.x, position.y, 0});
        }
        dummyRoot->SetLocalScale({scale, scale, 1});
    }
}

void SkillButton::ShowFullLook() {
    // Called every frame while the gauge is full; the flag makes the change, and the effects,
    // happen once.
    if (_fullShown) {
        return;
    }
    _fullShown = true;
    SkillText->SetText(GetLocalizedString("BAT_CONFLICT_PLANNIG_08"));
    rawImageFace->SetColor({ENABLE_COLOR_RATE, ENABLE_COLOR_RATE, ENABLE_COLOR_RATE, 1});
    if (fullGlow) {
        fullGlow->SetActive(true);
    }
    // Only the real button, which moves the copy, shows the effects.
    if (!dummyRoot || !createEffect) {
        return;
    }
    eff_skill = createEffect("eff_co_ui_skl_01_02", RectSkillGauge(), 1);
    eff_skillarrow = createEffect("eff_bu_cm_skn01_02", RectTransform(), 0.36f);
    if (eff_skillarrow) {
        eff_skillarrow->KickTrigger(1);
    }
}

void SkillButton::ShowNotFullLook() {
    // The flag alone doesn't show that the grey look is in place. The text is compared too, so a
    // button that was never set up still gets it once.
    if (!_fullShown && SkillText->text() == GetLocalizedString("BAT_CONFLICT_PLANNIG_19")) {
        return;
    }
    _fullShown = false;
    if (fullGlow) {
        fullGlow->SetActive(false);
    }
    // The effects' scene objects are destroyed, and the references cleared so that none points to
    // a destroyed effect until the next full gauge makes new ones.
    for (Ref<LumoInstance>* effect : {&eff_skill, &eff_skillarrow}) {
        if (*effect) {
            Destroy(Ref<SceneObject>(&(*effect)->object()));
        }
        *effect = nullptr;
    }
    rawImageFace->SetColor({GRAY_COLOR_RATE, GRAY_COLOR_RATE, GRAY_COLOR_RATE, 1});
    SkillText->SetText(GetLocalizedString("BAT_CONFLICT_PLANNIG_19"));
}

} // namespace drevan
