/*
 * Keeps a floating gauge in step with one battle unit. SetData binds the unit and draws its state
 * at once; OnFrame then compares the unit's HP and break values with the last ones drawn and moves
 * the bars while the gauge is displayed. HP takes one of two routes: the layered gauge for a raid
 * boss, a pair of plain bars otherwise. Call SetData before Disp(true), since the snap for an
 * unchanged unit happens only while the gauge is still hidden.
 */
#include "battle/hud/attack_target_status_gauge.h"

#include "battle/actors/battle_actor.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/gauge_ui.h"
#include "battle/hud/hp_gauge_controller.h"
#include "battle/rules/chara_status.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "ui/animation/placement_animations.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(AttackTargetStatusGauge,
       FIELDS(rect, _hpGaugeImage, _hpDamageGaugeImage, _dpGauge, rectHpGauge, rectStaminaGauge),
       OPTIONAL_FIELDS(_raidHpGauge, _dpDamageScaleAnim, minFillAmount, hpGaugeWaitFrame, hpGaugeSpeedFrame));

namespace {

/// Canvas units above the head point, for a unit of height scale 1.
constexpr float kHeadOffset = 60;

} // namespace

// With a minimum of 0.05, 1 of 1000 HP fills 0.05 rather than 0.001, so a living unit keeps a
// visible sliver. Zero HP, or a maximum of zero, gives an empty bar.
float AttackTargetStatusGauge::HpShare(int64_t hp, float least) const {
    const int64_t hpMax = _actor->charaStatus()->GetHpMax();
    return hp == 0 || hpMax <= 0 ? 0 : std::clamp(float(hp) / float(hpMax), least, 1.0f);
}

bool AttackTargetStatusGauge::IsRaidHpGauge() const {
    return _raidHpGauge && _actor && _actor->charaParam && _actor->charaParam->isBoss() && _actor->battleManager() &&
           _actor->battleManager()->IsRaid();
}

void AttackTargetStatusGauge::SetData(Ref<BattleActor> actor) {
    if (!actor) {
        return;
    }
    if (actor != _actor) {
        _actor = actor;
        const CharaStatus& status = *actor->charaStatus();
        _dispHp = status.GetHpDisp();
        const bool isRaid = IsRaidHpGauge();
        if (isRaid) {
            _raidHpGauge->Initialize();
            _raidHpGauge->SetNowTargetGauge(_dispHp, status.GetHpMax());
        } else {
            const float share = HpShare(_dispHp, 0);
            _hpGaugeImage->SetAmount(share);
            _hpDamageGaugeImage->SetAmount(share);
        }
        if (_raidHpGauge) {
            _raidHpGauge->object().SetActive(isRaid);
        }
        _hpGaugeImage->object().SetActive(!isRaid);
        _hpDamageGaugeImage->object().SetActive(!isRaid);
        _dispBp = status.bpDisp;
        _dpGauge->SetDispStamina(_dispBp, status.bpMax());
        _dpGauge->CreateGauge(status.bpMax());
    } else if (!isDisp) {
        // OnFrame does nothing while hidden, so a drain may have stopped halfway; giving both bars
        // the same fill drops it.
        const float share = HpShare(_dispHp, 0);
        _hpGaugeImage->SetAmount(share);
        _hpDamageGaugeImage->SetAmount(share);
    }
}

void AttackTargetStatusGauge::Disp(bool visible) {
    object().SetActive(visible);
    isDisp = visible;
    if (visible) {
        UpdatePosition();
    }
}

// Without a head the unit's own position serves. A height scale of 1.5 lifts the gauge 90 units.
void AttackTargetStatusGauge::UpdatePosition() {
    if (!_actor || !_actor->battleManager()) {
        return;
    }
    const Ref<SceneObject> head = _actor->transformHead();
    const Vec3 point = head ? head->position() : _actor->position;
    const Vec3 canvas = _actor->battleManager()->GetCanvasPosition(point);
    rect->SetAnchoredPosition({canvas.x, canvas.y + kHeadOffset * _actor->heightScale()});
}

// The plain bars: the damage bar waits, then drains towards the HP bar.
void AttackTargetStatusGauge::UpdatePlainHp(int64_t hp) {
    if (hp != _dispHp) {
        _dispHp = hp;
        const float share = HpShare(_dispHp, minFillAmount);
        // A heal that reaches the damage bar lifts it too, so it never lies below the HP bar.
        if (share >= _hpDamageGaugeImage->amount()) {
            _hpDamageGaugeImage->SetAmount(share);
        }
        // Fills are compared, not HP: with the minimum at 0.05, a drop from 40 to 10 of 1000 HP
        // leaves the bar alone and does not restart the wait.
        if (_hpGaugeImage->amount() != share) {
            _hpGaugeImage->SetAmount(share);
            waitFrame = 0;
            // The gap at the hit sets the drain's step: from 1 down to 0.4 it is 0.6, or 0.01 a
            // frame over 60 frames. A hit during the drain measures it anew.
            gaugeDistance = _hpDamageGaugeImage->amount() - share;
        }
    }
    ++waitFrame;
    const float hpFill = _hpGaugeImage->amount();
    if (_hpDamageGaugeImage->amount() != hpFill && waitFrame > hpGaugeWaitFrame) {
        _hpDamageGaugeImage->SetAmount(
            std::max(hpFill, _hpDamageGaugeImage->amount() - gaugeDistance / float(hpGaugeSpeedFrame)));
    }
}

void AttackTargetStatusGauge::OnFrame() {
    if (!_actor || !isDisp) {
        return;
    }
    const CharaStatus& status = *_actor->charaStatus();
    if (IsRaidHpGauge()) {
        _dispHp = status.GetHpDisp();
        _raidHpGauge->SetHpGauge(_dispHp, status.GetHpMax());
        _raidHpGauge->UpdateDamage();
    } else {
        UpdatePlainHp(status.GetHpDisp());
    }
    if (status.bpDisp != _dispBp) {
        if (status.bpDisp < _dispBp && _dpDamageScaleAnim) {
            _dpDamageScaleAnim->FlashAnim(true);
            dpScaleWaitFrame = DP_SCALE_FRAME;
        }
        _dispBp = status.bpDisp;
        _dpGauge->SetDispStamina(_dispBp, status.bpMax());
    }
    // The frame of the loss already counts as the first of DP_SCALE_FRAME, and a further loss
    // starts the count over.
    if (dpScaleWaitFrame > 0 && --dpScaleWaitFrame == 0 && _dpDamageScaleAnim) {
        _dpDamageScaleAnim->Play(true);
    }
    UpdatePosition();
}

} // namespace drevan
