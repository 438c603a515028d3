#include "battle/hud/enemy_panel.h"

#include "battle/hud/gauge_ui.h"
#include "battle/hud/hud_counters.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "lists/icons/icon_array_folder.h"
#include "shell/util/objects.h"
#include "ui/animation/placement_animations.h"

namespace drevan {

SCHEMA(EnemyPanel,
       FIELDS(_imageHpBar, _imageDamageBar, _imageParamIcon, _gaugeUI, _targetCursorImage, _deadIcon, _rectObject,
              _rectHpGauge, _rectApGauge, _rectStaminaGauge, _rectSkillGauge, _rectTypeAttr),
       OPTIONAL_FIELDS(_rawImageFace, _targetFrame, _numAp, _textAp, _scaleAnim, _downScaleAnim, _textName,
                       _minFillAmount, _gaugeWaitFrame, _gaugeSpeedFrame, _notSetCharacterDisableObj));

void EnemyPanel::Initialize() {}

void EnemyPanel::SetIsSetCharacter(bool isSet) {
    if (isSet != isSetCharacter) {
        isSetCharacter = isSet;
        for (const Ref<SceneObject>& target : _notSetCharacterDisableObj) {
            SafeActive(target, isSet);
        }
    }
    // Hidden on a change only: the battle sets the flag every frame.
}

void EnemyPanel::SetHpGauge(int64_t hp, int64_t hpMax) {
    // A living enemy's bar never looks empty.
    const float share = hp == 0 ? 0 : std::clamp(float(hp) / float(hpMax), _minFillAmount, 1.0f);
    if (share >= _imageDamageBar->amount()) {
        _imageDamageBar->SetAmount(share);
    }
    if (_imageHpBar->amount() != share) {
        _imageHpBar->SetAmount(share);
        waitFrame = 0;
        gaugeDistance = _imageDamageBar->amount() - _imageHpBar->amount();
    }
    if (hp <= 0 && !isDispDeadIcon) {
        isDispDeadIcon = true;
        _deadIcon->object().SetActive(true);
        DispTargetGauge(false);
    } else if (hp > 0 && isDispDeadIcon) {
        isDispDeadIcon = false;
        _deadIcon->object().SetActive(false);
    }
}

void EnemyPanel::SetBreakGauge(int bp, int bpMax, bool) {
    _gaugeUI->SetStaminaGaugeMax(bpMax);
    _gaugeUI->SetDispStaminaGauge(bp, bpMax);
}

void EnemyPanel::SetSkillGauge(float ratio) {
    _gaugeUI->SetDispSkillGauge(ratio);
}

void EnemyPanel::SetAp(int ap) {
    if (!_numAp) {
        return;
    }
    if (ap != lastAp) {
        _numAp->SetData(ap);
        const Ref<ScaleAnimation>& pop = ap > lastAp ? _scaleAnim : _downScaleAnim;
        if (pop) {
            pop->Play(false);
        }
    }
    lastAp = ap;
}

void EnemyPanel::SetParameterAttribute(UnitInfo::Attribute attribute) {
    if (attribute != currentAtribute) {
        IconArrayFolder::GetTypeSprite(attribute).PutOn(_imageParamIcon);
    }
    currentAtribute = attribute;
}

void EnemyPanel::DispTargetCursor(bool shown) {
    _targetCursorImage->SetActive(shown);
    SafeActive(_targetFrame, shown);
}

void EnemyPanel::SetName(const std::string& name) {
    if (_textName && _textName->text() != name) {
        _textName->SetText(name);
    }
}

void EnemyPanel::OnFrame() {
    if (!isSetCharacter) {
        return;
    }
    ++waitFrame;
    const float hpFill = _imageHpBar->amount();
    if (_imageDamageBar->amount() != hpFill && waitFrame > _gaugeWaitFrame) {
        _imageDamageBar->SetAmount(_imageDamageBar->amount() - gaugeDistance / float(_gaugeSpeedFrame));
    }
    if (_imageDamageBar->amount() < hpFill) {
        _imageDamageBar->SetAmount(hpFill);
    }
    _targetCursorImage->SetLocalEuler(_targetCursorImage->localEuler() + cursorAngle);
}

} // namespace drevan
