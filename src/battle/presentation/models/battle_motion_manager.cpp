/*
 * Loads animator controllers and motion clips on request and keeps them by name. A load first
 * looks in its map, then waits for the archive, and its callback stores what was found.
 * Controllers carry a life span that decides which bulk unload removes them; clips have none and
 * go with every UnloadAll.
 */
#include "battle/presentation/models/battle_motion_manager.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/strings.h"

namespace drevan {

// A controller that is already here keeps its first life span, whatever this call asks for.
Routine BattleMotionManager::LoadAnimatorController(std::string name, LifeSpan lifespan) {
    if (IsExistAnimatorController(name)) {
        co_return;
    }
    // The callback refers to this routine's own parameters, which stay alive because the load is
    // awaited here.
    co_await AssetBundleLoadManager::LoadAsset<AnimatorController>(
        AssetBundleNames::MotionAnimConABN, name, [&](std::shared_ptr<AnimatorController> controller) {
            if (controller) {
                _animatorControllers.emplace(name, AnimationControllerCache{std::move(controller), lifespan});
            }
        });
}

std::shared_ptr<AnimatorController> BattleMotionManager::GetAnimatorController(const std::string& name) const {
    const auto found = _animatorControllers.find(name);
    return found != _animatorControllers.end() ? found->second.controller : nullptr;
}

// Only the archive's name is put in lower case. The clip is stored under the id as given, so "Run"
// loads from an archive ending in "run" but is found only as "Run".
std::string BattleMotionManager::GetMotionAssetBundleName(std::string_view motionId) {
    return AssetBundleNames::MotionABNPrefix + ToLower(motionId);
}

Routine BattleMotionManager::LoadMotion(std::string motionId) {
    if (motionId.empty() || IsExistMotion(motionId)) {
        co_return;
    }
    const std::string archive = GetMotionAssetBundleName(motionId);
    co_await AssetBundleLoadManager::LoadMotion<AnimationClip>(archive, motionId,
                                                               [&](std::shared_ptr<AnimationClip> clip) {
                                                                   if (clip) {
                                                                       _motions.emplace(motionId, std::move(clip));
                                                                   }
                                                               });
    // Closed only after the callback has taken the clip.
    AssetBundleManager::UnloadAssetBundle(archive);
}

std::shared_ptr<AnimationClip> BattleMotionManager::GetMotion(const std::string& motionId) const {
    const auto found = _motions.find(motionId);
    return found != _motions.end() ? found->second : nullptr;
}

std::vector<std::string> BattleMotionManager::GetMotionList() const {
    std::vector<std::string> ids;
    for (const auto& [id, clip] : _motions) {
        ids.push_back(id);
    }
    return ids;
}

// Shifts the mask by the life span's number: Manual is 1, so mask 2 gives 2 >> 1 = 1 and matches,
// while mask 1 gives 0 and the controller stays. All has both bits set.
void BattleMotionManager::UnloadAllAnimationController(LifeSpanAttr attr) {
    std::erase_if(_animatorControllers, [attr](const auto& entry) { return entry.second.IsLifeSpan(attr); });
}

// The mask applies to controllers alone. UnloadAllScene therefore drops all clips too, and they
// must be loaded again.
void BattleMotionManager::UnloadAll(LifeSpanAttr attr) {
    UnloadAllAnimationController(attr);
    UnloadAllMotion();
}

} // namespace drevan
