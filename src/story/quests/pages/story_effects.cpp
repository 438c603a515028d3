/*
 * Sizes, places and moves the effects that lie over a rectangle of the page. `CreateOver` and
 * `Follow` use the same offset and lift, so a caller passes both the same values to keep an effect
 * in its place.
 */
#include "story/quests/pages/story_effects.h"
#include "engine/scene/ui_rect.h"

#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/lumo_helpers.h"
#include "battle/presentation/effects/ui_vfx_instance.h"
#include "engine/effects/lumo_system.h"

namespace drevan::StoryEffects {

float Scale(const Ref<UiRect>& effectScaleCanvas) {
    constexpr float kEffectScale = 0.26f;
    return effectScaleCanvas ? LumoClampScreen::Clamp(*effectScaleCanvas, LumoClampScreen::Shrink) * kEffectScale
                             : kEffectScale;
}

Ref<UIVFXInstanceLumo> CreateOver(const std::string& name, const Ref<Camera>& camera, const Ref<UiRect>& rect,
                                  Vec2 offset, float lift, float scale) {
    if (!camera || !rect || !EffectManager::IsExist()) {
        return nullptr;
    }
    // Measured from the centre: with a height of 200, a lift of 30 and no offset, y is 0 - 100 +
    // 30 = -70, which is 30 above the bottom edge.
    const Vec3 place{offset.x, offset.y - rect->height() / 2 + lift, 0};
    return EffectManager::Instance().CreateEffect(UIVFXLayer::HomeBackOfUI, name, camera, rect->object(), place,
                                                  Vec3(scale));
}

void Follow(const Ref<UIVFXInstanceLumo>& effect, const Ref<Camera>& camera, const Ref<UiRect>& rect, Vec2 offset,
            float lift) {
    if (!effect || !camera || !rect) {
        return;
    }
    // The rectangle itself is moved to the wanted spot for a moment, so that `PointOver` measures
    // there, and is then put back.
    const Vec2 home = rect->anchoredPosition();
    rect->SetAnchoredPosition(home + Vec2{offset.x, offset.y - rect->height() / 2 + lift});
    effect->object().SetLocalPosition(LumoSystem::PointOver(rect->object(), *camera));
    rect->SetAnchoredPosition(home);
}

} // namespace drevan::StoryEffects
