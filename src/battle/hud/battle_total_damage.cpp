/*
 * Drives the damage counter with five small timers, the nodes, that share one array. Battle events
 * only set a node's trigger and the figures to count between; UpdateStatus, called once a frame,
 * advances the triggered nodes and runs their updates, which call the controller to change texts,
 * offsets and animators. Appearing starts the disappear node, and a hit sets its wait back to
 * zero, so the counter stays up while damage keeps coming. Initialize has to run before the
 * events, as it fills the array.
 */
#include "battle/hud/battle_total_damage.h"

#include "data/text/localize.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"

#include <string>

namespace drevan {

SCHEMA(BattleTotalDamageParam::DamageEffectNodeParam, OPTIONAL_FIELDS(startFrame, endFrame, value));
SCHEMA(BattleTotalDamageParam, OPTIONAL_FIELDS(countUpParam, shakeParam, lightParam, appearParam, disappearParam));
SCHEMA(TotalDamageController,
       FIELDS(totalDamageTextTitle, totalDamageTextValue, totalLightDamageText, turnDamageTextTitle,
              turnDamageTextValue, turnLightDamageText, totalDamageAnimator, turnDamageAnimator));
SCHEMA(BaseTotalDamage, FIELDS(controller), OPTIONAL_FIELDS(paramData));
SCHEMA(BattleTotalDamage);

namespace {

// A missing text, or one without a rect, is passed over.
void MoveTo(const Ref<Text>& text, Vec2 offset) {
    if (const Ref<UiRect> rect = text ? text->object().rect() : Ref<UiRect>()) {
        rect->SetAnchoredPosition(offset);
    }
}

Vec2 RandomOffset(float strength) {
    const float x = Random::Range(-1.0f, 1.0f);
    const float y = Random::Range(-1.0f, 1.0f);
    return Vec2(x, y) * strength;
}

/// The shown value k frames into a count of `length` from `last` to `target`. The last frame shows the target
/// itself: the share, taken through a float, may fall one short of it.
int64_t CountUpValue(int64_t last, int64_t target, int k, int length) {
    // Also keeps a length of zero from reaching the division.
    if (k >= length || length <= 0) {
        return target;
    }
    // Three frames into a count of 10 from 1000 to 2000 show 1300. The product is formed in 64
    // bits; the float's rounding affects only the frames in between.
    const float share = float(int64_t(k) * (target - last)) / float(length);
    return last + int64_t(share);
}

} // namespace

// The view.

void TotalDamageController::Initialize() {
    totalDamageTextTitle->SetText(Localize("BAT_TXT_16"));
    turnDamageTextTitle->SetText(Localize("BAT_TXT_15"));
}

// A number and its light always hold the same figure: the light of a turn's old total would flash over the new
// turn's 0 at its first hit, before the count has set it.
void TotalDamageController::ForceSetTotalValue(int64_t value) {
    SetTotalDamageText(value);
}

void TotalDamageController::ForceSetTurnValue(int64_t value) {
    SetTurnDamageText(value);
}

void TotalDamageController::SetTotalDamageText(int64_t value) {
    const std::string text = std::to_string(value);
    totalDamageTextValue->SetText(text);
    totalLightDamageText->SetText(text);
}

void TotalDamageController::SetTurnDamageText(int64_t value) {
    const std::string text = std::to_string(value);
    turnDamageTextValue->SetText(text);
    turnLightDamageText->SetText(text);
}

void TotalDamageController::Fire(const char* trigger) {
    totalDamageAnimator->RaiseFlag(trigger);
    turnDamageAnimator->RaiseFlag(trigger);
}

void TotalDamageController::StartAppearAnim() {
    Fire("Appear");
}

void TotalDamageController::StartDisappearAnim() {
    Fire("Disappear");
}

void TotalDamageController::StartLightAnim() {
    Fire("AddDamage");
}

// A number and its light share one offset, so the light stays on the digits, while the total and
// the turn's number jitter apart. Rest is the anchored position zero.
void TotalDamageController::UpdateShake(bool shaking, float strength) {
    const Vec2 total = shaking ? RandomOffset(strength) : Vec2(0);
    MoveTo(totalDamageTextValue, total);
    MoveTo(totalLightDamageText, total);
    const Vec2 turn = shaking ? RandomOffset(strength) : Vec2(0);
    MoveTo(turnDamageTextValue, turn);
    MoveTo(turnLightDamageText, turn);
}

void TotalDamageController::SetOnlyTotalDamage() {
    turnDamageAnimator->object().SetActive(false);
}

void TotalDamageController::SetLayer(int layer, float weight) {
    totalDamageAnimator->SetLayerWeight(layer, weight);
    turnDamageAnimator->SetLayerWeight(layer, weight);
}

// The counting.

void BaseTotalDamage::Initialize() {
    controller->Initialize();
}

// Changes the text but not the count's ends, so a count still running writes over it on its next
// update.
void BaseTotalDamage::ForceSetTotalValue(int64_t value) {
    controller->ForceSetTotalValue(value);
}

void BaseTotalDamage::ForceSetTurnValue(int64_t value) {
    controller->ForceSetTurnValue(value);
}

void BaseTotalDamage::UpdateStatus() {
    for (DamageEffectNodeStatus& status : nodeStatus) {
        if (!status.isTrigger) {
            continue;
        }
        // Counted before the test, so a node triggered with startFrame 0 first updates at a
        // progress of 1. With startFrame 2, the first update comes on the second frame at a
        // progress of 0.
        status.frame += 1;
        if (status.frame >= status.param.startFrame && status.updateCallback && status.updateCallback(status)) {
            // Runs after the update, so a node that triggered itself from its own update would be
            // stopped here.
            status.Reset();
        }
    }
}

// One node counts both numbers, so they start and arrive together.
bool BaseTotalDamage::UpdateCountUp(DamageEffectNodeStatus& status) {
    const int k = status.progress();
    const int length = status.param.endFrame;
    controller->SetTotalDamageText(CountUpValue(lastTotalDamage, targetTotalDamage, k, length));
    controller->SetTurnDamageText(CountUpValue(lastTurnDamage, targetTurnDamage, k, length));
    return k >= length;
}

void BattleTotalDamage::Initialize() {
    BaseTotalDamage::Initialize();
    isAppear = false;
    IsEnable = true;
    const auto node = [](const BattleTotalDamageParam::DamageEffectNodeParam& param,
                         Callback<bool(DamageEffectNodeStatus&)> update) {
        DamageEffectNodeStatus status;
        status.param = param;
        status.updateCallback = std::move(update);
        status.Initialize();
        return status;
    };
    // The order must match BattleDamageEffectNodeType, whose values index this array.
    nodeStatus = {
        node(paramData.countUpParam, Bind(&BattleTotalDamage::UpdateCountUp)),
        node(paramData.shakeParam, Bind(&BattleTotalDamage::UpdateShake)),
        node(paramData.lightParam, Bind(&BattleTotalDamage::UpdateLight)),
        node(paramData.appearParam, Bind(&BattleTotalDamage::UpdateAppear)),
        node(paramData.disappearParam, Bind(&BattleTotalDamage::UpdateDisappear)),
    };
}

void BattleTotalDamage::OnStartAttack() {
    if (IsEnable) {
        OnAppear();
    }
}

void BattleTotalDamage::OnDamage(int64_t totalLast, int64_t turnLast, int64_t damage) {
    if (!IsEnable) {
        return;
    }
    // The figures come from before the hit: a total of 5000 and a hit of 300 count from 5000 to
    // 5300.
    OnAddTotalDamage(totalLast, totalLast + damage);
    OnAddTurnDamage(turnLast, turnLast + damage);
    OnAddDamageLight();
    OnShakeDamage();
}

void BattleTotalDamage::OnStartSkill() {
    if (IsEnable) {
        StartDisappearAnim();
    }
}

void BattleTotalDamage::OnTurnEnd() {
    if (IsEnable) {
        StartDisappearAnim();
    }
}

void BattleTotalDamage::SetEnable(bool enable) {
    IsEnable = enable;
    if (!enable && !nodeStatus.empty()) {
        // A pending appearance or flash would otherwise still fire after the counter has gone. The
        // array is empty until Initialize, and Node would throw on it.
        appearStatus().Reset();
        lightStatus().Reset();
        StartDisappearAnim();
    }
}

void BattleTotalDamage::OnAppear() {
    // Only the flag is set, so repeated requests do not put off an appearance that is already
    // waiting.
    appearStatus().isTrigger = true;
}

void BattleTotalDamage::OnAddTotalDamage(int64_t last, int64_t now) {
    lastTotalDamage = last;
    targetTotalDamage = now;
    // A running count goes on from where it stands, towards the new target.
    countUpStatus().isTrigger = true;
    // Holds off the hiding from this hit on; if the disappear node is not running, this changes
    // nothing.
    disappearStatus().frame = 0;
}

void BattleTotalDamage::OnAddTurnDamage(int64_t last, int64_t now) {
    lastTurnDamage = last;
    targetTurnDamage = now;
    countUpStatus().isTrigger = true;
    disappearStatus().frame = 0;
}

void BattleTotalDamage::OnAddDamageLight() {
    DamageEffectNodeStatus& light = lightStatus();
    light.isTrigger = true;
    // A flash still waiting out its startFrame keeps its count, so hits close together share one
    // flash instead of pushing it back.
    if (light.frame > light.param.startFrame) {
        light.frame = 0;
    }
    // A hit also brings the counter back if it had gone after a quiet spell.
    OnAppear();
}

void BattleTotalDamage::OnShakeDamage() {
    // A hit during a shake does not lengthen it, as the frame count goes on.
    shakeStatus().isTrigger = true;
}

void BattleTotalDamage::StartAppearAnim() {
    // The guard raises the animators' trigger once per appearance; later calls just renew the wait
    // below.
    if (!isAppear) {
        controller->StartAppearAnim();
        isAppear = true;
    }
    // The counter goes again a quiet spell after its last appearance or hit.
    disappearStatus().Reset();
    disappearStatus().isTrigger = true;
}

void BattleTotalDamage::StartDisappearAnim() {
    if (isAppear) {
        controller->StartDisappearAnim();
        isAppear = false;
    }
    // Also stops the waiting disappear node, so a counter hidden early is not hidden a second
    // time.
    disappearStatus().Reset();
}

bool BattleTotalDamage::UpdateShake(DamageEffectNodeStatus& status) {
    // The closing call passes false, which puts the texts back at rest. With startFrame 0 and
    // endFrame 10, frames 1 to 9 jitter and frame 10 settles.
    const bool shaking = status.progress() < status.param.endFrame;
    controller->UpdateShake(shaking, status.param.value);
    return !shaking;
}

// Like the two updates below, this acts once and finishes, so of the node's timing only startFrame
// matters, as a delay.
bool BattleTotalDamage::UpdateLight(DamageEffectNodeStatus&) {
    controller->StartLightAnim();
    return true;
}

bool BattleTotalDamage::UpdateAppear(DamageEffectNodeStatus&) {
    StartAppearAnim();
    return true;
}

bool BattleTotalDamage::UpdateDisappear(DamageEffectNodeStatus&) {
    StartDisappearAnim();
    return true;
}

} // namespace drevan
