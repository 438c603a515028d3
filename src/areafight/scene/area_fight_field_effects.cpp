/*
 * Puts effects on the field at the legions' marks and keeps the effects of ranged shots on their
 * bullets. CreateFieldEffectInvScale makes and places one effect; PlayEffectOn adds a trigger to
 * it, and OnBullet makes it loop and lists it in _bulletEffects. StepBulletEffects then checks
 * that list against the manager's bullets, moving each effect or ending it, and needs the manager
 * to exist.
 */
#include "areafight/scene/area_fight_field.h"

#include "battle/presentation/effects/effect_manager.h"
#include "engine/effects/lumo_instance.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"

namespace drevan {

using namespace AreaFight;

namespace {

constexpr std::string_view kBulletEffect = "eff_co_bt_atk01_01";

} // namespace

// The effects.

Ref<LumoInstance> AreaFightField::CreateFieldEffectInvScale(const Legion& chara, std::string_view effectName,
                                                            float scale) {
    auto* icon = _manager ? IconOf(chara) : nullptr;
    // A hidden mark gives no effect, so the effect of a legion's death has to be made before its
    // mark is switched off.
    if (!icon || !icon->object().activeInHierarchy() || !renderCamera || !EffectManager::IsExist()) {
        return nullptr;
    }
    const Ref<LumoInstance> effect =
        EffectManager::Instance().CreateAreaFightFieldEffect(std::string(effectName), _field);
    if (!effect) {
        return nullptr;
    }
    effect->PlaySpeed = float(_manager->CurrentGameSpeed());
    PlaceFieldEffect(effect->object(), *renderCamera, *_field, icon->GetEffectPosition(renderCamera.get()), scale);
    return effect;
}

void AreaFightField::PlayEffectOn(const Legion& legion, std::string_view name, float scale, int trigger) {
    if (const Ref<LumoInstance> effect = CreateFieldEffectInvScale(legion, name, scale); effect && trigger > 0) {
        effect->KickTrigger(trigger);
    }
}

// A ranged attack's shot flies from the attacker to its target, looping and turned along its way until it lands.
void AreaFightField::OnBullet(const AttackCommand& command) {
    if (!command.attacker) {
        return;
    }
    if (const Ref<LumoInstance> effect = CreateFieldEffectInvScale(*command.attacker, kBulletEffect, 1)) {
        effect->IsLoop = true;
        effect->KickTrigger(1);
        // The command's address ties the effect to its bullet; StepBulletEffects only compares it
        // and reads nothing through it.
        _bulletEffects.emplace_back(&command, effect);
    }
}

void AreaFightField::StepBulletEffects() {
    const auto& bullets = _manager->bullets();
    std::erase_if(_bulletEffects, [&](const auto& tracked) {
        const auto& [command, effect] = tracked;
        const auto flying =
            std::ranges::find_if(bullets, [command](const BulletEffect& b) { return b.command.get() == command; });
        // The effect loops, so it is destroyed here once its bullet has left the manager's list.
        // If the effect is already gone, only its entry is dropped.
        if (!effect || flying == bullets.end()) {
            if (effect) {
                Destroy(Ref<SceneObject>(&effect->object()));
            }
            return true;
        }
        if (const Ref<UiRect> rect = effect->object().rect()) {
            rect->SetAnchoredPosition(ToField(flying->Position()));
        }
        effect->object().SetLocalEuler({0, 0, flying->Heading()});
        return false;
    });
}

} // namespace drevan
