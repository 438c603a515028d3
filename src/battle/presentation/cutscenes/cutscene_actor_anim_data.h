#pragma once

#include "battle/presentation/cutscenes/cutscene_data.h"
#include "battle/presentation/models/glarine.h"

namespace drevan {
class Animator;
class BaseActor;
struct AnimatorController;
} // namespace drevan

namespace drevan::SimpleCutscene {

/// Shows a clip at that frame of its cut. Poses change every second frame.
void SampleClip(Animator& animator, const std::shared_ptr<AnimationClip>& clip, int frameInCut);

/// One role while a cut-scene plays: the models that play it, and what a borrowed unit must get back.
class CutsceneActorAnimData {
public:
    static constexpr const char* InitialClipName = "InitialClip0";

    /// Takes over `unit`, if there is one, or makes the role's own models. `role` must outlive this.
    CutsceneActorAnimData(const CutsceneActor& role, Ref<BaseActor> unit, float mainActorScale,
                          const std::shared_ptr<AnimatorController>& controller);

    void Pose(const CutsceneActorMotion& motion, int frame, int frameInCut);
    /// After the animation.
    void CorrectWaist(const CutsceneActorMotion& motion, int frameInCut) const;
    /// Empty when there is no such object.
    Ref<SceneObject> FindAttachPoint(const CutsceneEffect& effect) const;
    void RestoreActor();

private:
    struct StoreData {
        Ref<SceneObject> parent;
        int siblingIndex = 0;
        SavedPose pose;
        std::shared_ptr<AnimatorController> controller;
        std::shared_ptr<AnimatorController> weaponController;
        bool springsEnabled = false;
    };

    void BorrowBody(float mainActorScale, const std::shared_ptr<AnimatorController>& controller);
    bool IsReplaced(size_t slot) const;

    const CutsceneActor* _role;
    Ref<BaseActor> _battleActor;
    Ref<Animator> _actorAnimator;
    std::vector<Ref<Animator>> _weaponAnimators;
    Glarine _glarine;
    StoreData _store;
};

} // namespace drevan::SimpleCutscene
