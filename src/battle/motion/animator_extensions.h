#pragma once

#include "engine/animation/animator.h"

namespace drevan {

namespace AnimatorExtensions {

/// Plays `clip` in place of the placeholder `clipName`. A cross-fade under way jumps to its target.
void OverrideMotion(Animator& animator, const std::string& clipName, std::shared_ptr<AnimationClip> clip);

/// Freezes the pose.
inline void Stop(Animator& animator) {
    animator.speed = 0;
}

} // namespace AnimatorExtensions

/// Records the states that the animator on its object enters and leaves, from `Initialize` on.
class AnimatorStateDetection : public Component {
public:
    std::vector<int> hashes;
    /// For each of `hashes`: true for an entry, false for an exit.
    std::vector<bool> enters;

    /// Also discards the earlier records.
    void Initialize();

private:
    COMPONENT(AnimatorStateDetection, Component);
    void Record(int pathHash, bool entered);

    bool _listening = false;
};

} // namespace drevan
