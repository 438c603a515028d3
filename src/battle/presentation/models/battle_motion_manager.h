#pragma once

#include "engine/core/routine.h"

#include <map>
#include <string>

namespace drevan {

struct AnimationClip;
struct AnimatorController;

/// The loaded motion clips and animator controllers. What is not found is not cached, and reads as null.
class BattleMotionManager {
public:
    /// Whether a controller goes with the scene.
    enum class LifeSpan { Scene, Manual };
    /// One bit for each life span.
    enum class LifeSpanAttr { Scene = 1, Manual = 2, All = INT32_MAX };

    Routine LoadAnimatorController(std::string name, LifeSpan lifespan);
    std::shared_ptr<AnimatorController> GetAnimatorController(const std::string& name) const;
    bool IsExistAnimatorController(const std::string& name) const { return _animatorControllers.contains(name); }
    void UnloadAnimatorController(const std::string& name) { _animatorControllers.erase(name); }

    static std::string GetMotionAssetBundleName(std::string_view motionId);
    /// Ends at once for an empty id.
    Routine LoadMotion(std::string motionId);
    std::shared_ptr<AnimationClip> GetMotion(const std::string& motionId) const;
    bool IsExistMotion(const std::string& motionId) const { return _motions.contains(motionId); }
    std::vector<std::string> GetMotionList() const;
    void UnloadMotion(const std::string& motionId) { _motions.erase(motionId); }

    void UnloadAllAnimationController(LifeSpanAttr attr);
    void UnloadAllMotion() { _motions.clear(); }
    void UnloadAll(LifeSpanAttr attr = LifeSpanAttr::All);
    void UnloadAllScene() { UnloadAll(LifeSpanAttr::Scene); }

private:
    struct AnimationControllerCache {
        std::shared_ptr<AnimatorController> controller;
        LifeSpan lifespan;

        bool IsLifeSpan(LifeSpanAttr attr) const { return (int(attr) >> int(lifespan) & 1) != 0; }
    };

    std::map<std::string, std::shared_ptr<AnimationClip>> _motions;
    std::map<std::string, AnimationControllerCache> _animatorControllers;
};

} // namespace drevan
