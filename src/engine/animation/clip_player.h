#pragma once

#include "engine/animation/animator.h"

namespace drevan {

/// An animator that waits for `Play`, and has a state for each of its clips, named as the clip is.
class ClipPlayer : public Animator {
public:
    ClipPlayer() { autoPlay = false; }

    /// Whether a state has been started and has not reached its end.
    bool isPlaying();

    void OnDataChanged() override;

private:
    COMPONENT(ClipPlayer, Animator);
    std::vector<std::shared_ptr<AnimationClip>> _clips;
};

} // namespace drevan
