#include "battle/hud/enemy_panel.h"

#include "battle/actors/battle_actor.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/hud/ability_pop_up.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/gauge_ui.h"
#include "battle/hud/hud_counters.h"
#include "battle/hud/status_icon.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "lists/icons/icon_array_folder.h"
#include "shell/util/objects.h"
#include "ui/animation/placement_animations.h"

namespace drevan {

SCHEMA(EnemyPanel,
       FIELDS(imageHpBar, imageDamageBar, imageParamIcon, gaugeUI, targetCursorImage, deadIcon, statusIcon,
              abilityPopUp, paralysisText, rectObject, rectHpGauge, rectApGauge, rectStaminaGauge, rectSkillGauge,
              rectTypeAttr),
       OPTIONAL_FIELDS(rawImageFace, _targetFrame, numAp, textAp, scaleAnim, downScaleAnim, _textName, minFillAmount,
                       gaugeWaitFrame, gaugeSpeedFrame, notSetCharacterDisableObj, scaleParamAnim));

void EnemyPanel::Initialize() {}

void EnemyPanel::SetIsSetCharacter(bool isSet) {
    if (isSet != isSetCharacter) {
        isSetCharacter = isSet;
        for (const Ref<SceneObject>& target : notSetCharacterDisableObj) {
            SafeActive(target, isSet);
        }
    }
    // Hidden on a change only: the battle sets the flag every frame.
}

void EnemyPanel::SetHpGauge(int64_t hp, int64_t hpMax) {
    // A living enemy's bar never looks empty.
    const float share = hp == 0 ? 0 : std::clamp(float(hp) / float(hpMax), minFillAmount, 1.0f);
    if (share >= imageDamageBar->amount()) {
        imageDamageBar->SetAmount(share);
    }
    if (imageHpBar->amount() != share) {
        imageHpBar->SetAmount(share);
        waitFrame = 0;
        gaugeDistance = imageDamageBar->amount() - imageHpBar->amount();
    }
    if (hp <= 0 && !isDispDeadIcon) {
        isDispDeadIcon = true;
        deadIcon->object().SetActive(true);
        DispTargetGauge(false);
    } else if (hp > 0 && isDispDeadIcon) {
        isDispDeadIcon = false;
        deadIcon->object().SetActive(false);
    }
}

void EnemyPanel::SetBreakGauge(int bp, int bpMax, bool) {
    gaugeUI->SetStaminaGaugeMax(bpMax);
    gaugeUI->SetDispStaminaGauge(bp, bpMax);
}

void EnemyPanel::SetSkillGauge(float ratio) {
    gaugeUI->SetDispSkillGauge(ratio);
}

void EnemyPanel::SetAp(int ap) {
    if (!numAp) {
        return;
    }
    if (ap != lastAp) {
        numAp->SetData(ap);
        const Ref<ScaleAnimation>& pop = ap > lastAp ? scaleAnim : downScaleAnim;
        if (pop) {
            pop->Play(false);
        }
    }
    lastAp = ap;
}

void EnemyPanel::SetParameterAttribute(UnitInfo::Attribute attribute) {
    if (attribute != currentAtribute) {
        IconArrayFolder::GetTypeSprite(attribute).PutOn(imageParamIcon);
    }
    currentAtribute = attribute;
}

void EnemyPanel::DispTargetCursor(bool shown) {
    targetCursorImage->SetActive(shown);
    SafeActive(_targetFrame, shown);
}

void EnemyPanel::UpdateCondition(Ref<BattleActor> actor, const StatusIconSprite& sprites) {
    statusIcon->UpdateCondition(actor, sprites);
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
    const float hpFill = imageHpBar->amount();
    if (imageDamageBar->amount() != hpFill && waitFrame > gaugeWaitFrame) {
        imageDamageBar->SetAmount(imageDamageBar->amount() - gaugeDistance / float(gaugeSpeedFrame));
    }
    if (imageDamageBar->amount() < hpFill) {
        imageDamageBar->SetAmount(hpFill);
    }
    targetCursorImage->SetLocalEuler(targetCursorImage->localEuler() + cursorAngle);
    if (battleActor && battleUI) {
        abilityPopUp->UpdateAbility(*battleActor, battleUI->IsUpdateAbility(), true);
    }
    if (battleActor) {
        paralysisText->UpdateStateEffect();
    }
}

void EnemyPanel::AttributeChangePop(bool enter) {
    if (!battleActor || !battleUI) {
        return;
    }
    const auto& panels = battleUI->enemyPanels();
    const auto own = std::ranges::find(panels, Ref<EnemyPanel>(this));
    const int index = own == panels.end() ? 0 : int(own - panels.begin());
    QueueAttributeChangePop(*battleUI, scaleParamAnim, battleActor, index, enter);
}

void EnemyPanel::PlayApParalyze() {
    if (!battleActor || !battleActor->battleActorCondition().IsInvestedCondition(ConditionKind::NewParalysed)) {
        return;
    }
    statusIcon->SetScaleAnimCondition(ConditionKind::NewParalysed);
    // Plates of story, event and raid enemies keep no place of their own, and so never show the text.
    if (IsFront(posType)) {
        paralysisText->Schedule();
    }
}

bool EnemyPanel::IsPlayingAbility() const {
    return abilityPopUp->IsPlayingAbility();
}

} // namespace drevan
