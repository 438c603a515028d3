/*
 * Swaps clips on a running animator and logs its state changes. OverrideMotion saves the object's
 * local transform, swaps the clip, settles any cross-fade and puts the transform back.
 * AnimatorStateDetection appends to two parallel lists from the animator's enter and exit events.
 */
#include "battle/motion/animator_extensions.h"

namespace drevan {

SCHEMA(AnimatorStateDetection);

void AnimatorExtensions::OverrideMotion(Animator& animator, const std::string& clipName,
                                        std::shared_ptr<AnimationClip> clip) {
    SceneObject& object = animator.object();
    const Vec3 position = object.localPosition();
    const Quat rotation = object.localRotation();
    const Vec3 scale = object.localScale();

    animator.Evaluate();
    animator.OverrideClip(clipName, std::move(clip));
    for (int layer = 0; layer < animator.layerCount(); ++layer) {
        // A hash of 0 means that this layer has no cross-fade to settle.
        if (const StateStatus next = animator.nextState(layer); next.pathHash != 0) {
            animator.Play(next.pathHash, layer, next.normalizedTime);
        }
    }

    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

void AnimatorStateDetection::Initialize() {
    hashes.clear();
    enters.clear();
    // Without an animator the flag stays false, so a later call can still attach; once set, it
    // keeps each event from being recorded twice.
    if (const auto animator = GetComponent<Animator>(); animator && !std::exchange(_listening, true)) {
        animator->onStateEnter.Add(Bind([this](int pathHash) { Record(pathHash, true); }));
        animator->onStateExit.Add(Bind([this](int pathHash) { Record(pathHash, false); }));
    }
}

void AnimatorStateDetection::Record(int pathHash, bool entered) {
    hashes.push_back(pathHash);
    enters.push_back(entered);
}

} // namespace drevan
