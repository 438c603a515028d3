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
/// Effects' looks are made for a camera that sees this much above and below its middle.
constexpr float kLookHalfHeight = 5;

} // namespace

// The effects.

Ref<LumoInstance> AreaFightField::CreateFieldEffectInvScale(const Legion& chara, std::string_view effectName,
                                                            float scale) {
    auto* icon = _manager ? IconOf(chara) : nullptr;
    if (!icon || !icon->object().activeInHierarchy() || !renderCamera || !EffectManager::IsExist()) {
        return nullptr;
    }
    const Ref<LumoInstance> effect =
        EffectManager::Instance().CreateAreaFightFieldEffect(std::string(effectName), _field);
    if (!effect) {
        return nullptr;
    }
    effect->PlaySpeed = float(_manager->CurrentGameSpeed());
    SceneObject& placed = effect->object();
    placed.SetPosition(icon->GetEffectPosition(renderCamera.get()));
    // The field's own scale (the close-up's zoom, the canvas's fit to the screen) is taken back out, and the camera's
    // view put in, so that an effect shows at the size its look gives on any screen and at any moment of the opening.
    const float look = renderCamera->halfHeight / kLookHalfHeight * scale;
    const Vec3 field = _field->worldScale();
    const auto inverse = [look](float s) { return s != 0 ? look / s : look; };
    placed.SetLocalScale(placed.localScale() * Vec3(inverse(field.x), inverse(field.y), look));
    return effect;
}

void AreaFightField::PlayEffectOn(const Legion& legion, std::string_view name, float scale, int trigger) {
    if (const Ref<LumoInstance> effect = CreateFieldEffectInvScale(legion, name, scale); effect && trigger > 0) {
        effect->KickTrigger(trigger);
    }
}

// A ranged attack's shot flies from the attacker to its target, looping until it lands.
void AreaFightField::OnBullet(const AttackCommand& command) {
    if (!command.attacker) {
        return;
    }
    if (const Ref<LumoInstance> effect = CreateFieldEffectInvScale(*command.attacker, kBulletEffect, 1)) {
        effect->IsLoop = true;
        effect->KickTrigger(1);
        _bulletEffects.emplace_back(&command, effect);
    }
}

void AreaFightField::StepBulletEffects() {
    const auto& bullets = _manager->bullets();
    std::erase_if(_bulletEffects, [&](const auto& tracked) {
        const auto& [command, effect] = tracked;
        const auto flying =
            std::ranges::find_if(bullets, [command](const BulletEffect& b) { return b.command.get() == command; });
        if (!effect || flying == bullets.end()) {
            if (effect) {
                Destroy(Ref<SceneObject>(&effect->object()));
            }
            return true;
        }
        if (const Ref<UiRect> rect = effect->object().rect()) {
            rect->SetAnchoredPosition(ToField(flying->Position()));
        }
        return false;
    });
}

} // namespace drevan
