/*
 * Places a production under its parent and passes its animation events on to the effect callback
 * and the sound manager.
 */
#include "battle/productions/area_fight_anim_controller_base.h"

#include "assets/sound/sound_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"

namespace drevan {

SCHEMA(AreaFightAnimControllerBase, HANDLERS(PlayEffect, PlaySe));

void AreaFightAnimControllerBase::SetParent(Ref<SceneObject> root) {
    object().SetParent(std::move(root));
    // Reset after the change of parent, since local values are relative to the new one.
    object().SetLocalPosition({0, 0, 0});
    object().SetLocalScale({1, 1, 1});
    if (const Ref<UiRect> rect = object().rect()) {
        rect->SetAnchoredPosition({0, 0});
    }
}

void AreaFightAnimControllerBase::PlayEffect(std::string effectId) {
    // Calls a copy, so the shared callback may be replaced during the call. When unset, nothing is
    // drawn.
    if (auto create = createEffect) {
        create(effectId, Ref<SceneObject>(&object()));
    }
}

void AreaFightAnimControllerBase::PlaySe(int seId) {
    Sound().PlaySe(seId);
}

} // namespace drevan
