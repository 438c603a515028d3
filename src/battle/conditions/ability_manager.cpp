/*
 * Pays out the gains of dormant abilities. Apply asks the roster for the units in the ability's
 * range and hands each to ApplyTarget, which works out the amount with GetValue and applies it to
 * the stat that the content's division selects. Gains land at once, while the healing effect and
 * the announcement are queued in the unit's breakEffectAction. Without a roster Apply does
 * nothing; without a battle manager the gauge checks and the HUD effect are left out.
 */
#include "battle/conditions/ability_manager.h"

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/ability_content.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/presentation/effects/effect_manager.h"
#include "engine/core/math.h"

#include <algorithm>

namespace drevan {

using Division = AbilityDivision;

AbilityManager::AbilityManager(Ref<BattleManager> controller)
    : _battleManager(controller), _charamanager(controller ? controller->charaManager() : nullptr) {}

bool AbilityManager::IsAddRecovery(const AbilityInfo& info) {
    return info.trigger.kind != AbilityTriggerKind::Recovery;
}

float AbilityManager::GetValue(BaseInfo::CalcType type, float gain, float baseValue) {
    // With gain 15 and base 2000, Fixed yields 15 and ignores the base, while any other type
    // yields 15 * 2000 / 100 = 300.
    return type == BaseInfo::CalcType::Fixed ? gain : gain * baseValue / 100;
}

void AbilityManager::Apply(const BattleActorCondition::Ability& content, Ref<BattleActor> usedChara) {
    const auto* sleep = content ? content->abilityInfo()->parameters.sleepInfo() : nullptr;
    if (!content || !content->IsActive() || !sleep || !usedChara || !_charamanager ||
        std::ranges::find(_applying, content.get()) != _applying.end()) {
        return;
    }
    // The entry must be erased again on every way out of the loop below, or the ability would stay
    // blocked for good.
    _applying.push_back(content.get());
    for (const Ref<BattleActor>& target : _charamanager->GetAbilityTargets(usedChara, sleep->targetType)) {
        if (target) {
            ApplyTarget(*content, target, usedChara);
        }
    }
    std::erase(_applying, content.get());
    usedChara->breakEffectAction.emplace_back([usedChara, content] {
        if (usedChara) {
            usedChara->battleActorCondition().AddContentPlayList(content);
        }
    });
}

void AbilityManager::ApplyTarget(const BattleActorCondition::AbilityContent& content, Ref<BattleActor> target,
                                 Ref<BattleActor> caster) {
    const auto& ability = *content.abilityInfo();
    const auto* sleep = ability.parameters.sleepInfo();
    if (!sleep || !target) {
        return;
    }
    const auto amountOf = [&](float base) { return GetValue(sleep->calcType, sleep->gain, base); };
    switch (content.valueType()) {
    case Division::HP: {
        // Only the holder itself is healed, even when the target type brings in more units.
        if (target != caster) {
            return;
        }
        target->breakEffectAction.emplace_back([target, battle = _battleManager] {
            if (!target) {
                return;
            }
            if (EffectManager::IsExist()) {
                EffectManager::Instance().CreateEffect("eff_bt0301_01", target->transformRoot(), Vec3(0));
            }
            if (const Ref<BattleUI> hud = battle ? battle->battleUI() : nullptr) {
                const auto& buttons = hud->attackButtons();
                const auto button = std::ranges::find(buttons, hud->GetAttackButton(target->posType()));
                // The lookup may give null and match an empty slot, so the entry found is tested
                // as well.
                if (button != buttons.end() && *button) {
                    hud->CreateEffectHpGaugeRecovery(int(button - buttons.begin()));
                }
            }
        });
        // Rounded up: 15 percent of 2001 is 300.15 and heals 301.
        const int64_t heal = ToInt64(std::ceil(amountOf(float(target->GetMaxHp()))));
        target->AddHp(heal, true, IsAddRecovery(ability));
        break;
    }
    case Division::Bent: target->AddBp(ToInt(amountOf(float(target->baseBrd()))), true); break;
    case Division::SkillGauge:
        target->AddSp(ToInt(amountOf(float(target->baseAddSp()))), true);
        // The checks follow AddSp because they are about the gauge after the gain.
        if (_battleManager) {
            if (target->side() == PlayerSide::First) {
                _battleManager->CheckPlayerSpEnough(target, target->exchangedPosType());
            } else {
                _battleManager->CheckEnemySpMax(target, target->exchangedPosType());
            }
        }
        break;
    case Division::AP: target->charaStatus()->RecoverAp(); break;
    case Division::HpChange:
        // A unit that has fallen keeps its place in the lists but must not be brought back by it.
        if (target->charaStatus()->isDead()) {
            return;
        }
        // Sets the HP instead of adding to it: 50 percent with a maximum of 999 leaves the unit at
        // 500, whatever it had before.
        target->charaStatus()->hpNode.SetHp(ToInt64(std::ceil(amountOf(float(target->GetMaxHp())))));
        break;
    default: break;
    }
}

} // namespace drevan
