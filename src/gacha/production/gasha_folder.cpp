/*
 * Drives one result's folder: SetData puts the closed and open sprites on its children and keeps
 * the rarity, from which CallEffect later picks the effect. SetData therefore has to come first,
 * or the effect is the one for rarity 0.
 */
#include "gacha/production/gasha_folder.h"

#include "assets/loaders/sprites.h"
#include "battle/presentation/effects/effect_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace drevan {

SCHEMA(GashaFolder, FIELDS(_animator), OPTIONAL_FIELDS(_effectOffset, _effectScale));

// Up to 4 gives the first effect, 5 and 6 the next, 7 and above the last.
std::string_view GashaFolder::EffectName(int rarity) {
    if (rarity > 6) {
        return "eff_hm0503_05";
    }
    return rarity > 4 ? "eff_hm0502_04" : "eff_hm0501_03";
}

void GashaFolder::SetData(int rarity, int, const std::string& open, const std::string& close) {
    _rarity = rarity;
    for (const auto& [child, sprite] : {std::pair{"Folder_closeN", close}, std::pair{"Folder_openN", open}}) {
        // A child or image that is not there is passed over.
        if (const Ref<SceneObject> found = object().FindChild(child)) {
            if (const Ref<Image> image = found->GetComponent<Image>()) {
                LoadGashaEffectSprite(sprite, image);
            }
        }
    }
}

void GashaFolder::PlayOpenAnim() {
    _animator->Play("GashaFolder_N", Animator::kAnyLayer, 0);
}

void GashaFolder::CallEffect() {
    if (_callEffect) {
        return;
    }
    // Set before the cameras are looked up, so a call that finds none uses up the one turn as
    // well.
    _callEffect = true;
    const Ref<SceneObject> front = Scenes::FindObject("SceneTop/EffectCameraFront");
    // Both cameras must exist, though only the front one is handed to the effect.
    if (!Scenes::FindObject("SceneTop/EffectCameraBack") || !front) {
        return;
    }
    EffectManager::Instance().CreateEffect(std::string(EffectName(_rarity)), front->GetComponent<Camera>(),
                                           object().rect(), _effectOffset, UIVFXLayer::HomeFrontOfUI, _effectScale);
}

} // namespace drevan
