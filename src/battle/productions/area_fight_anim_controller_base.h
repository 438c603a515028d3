#pragma once

#include "ui/widgets/base_anim_controller.h"

#include <string>

namespace drevan {

/// Base of the area fight's 2D productions: the big words and the victory. Their animations call `PlayEffect` and
/// `PlaySe`, and `OnFinish` at their end, which is what the fight waits for.
class AreaFightAnimControllerBase : public BaseAnimController {
public:
    /// Under `root`, at its middle and at scale one.
    void SetParent(Ref<SceneObject> root);

    // Animation events.

    /// An effect over the production, when the fight has somewhere to draw it.
    void PlayEffect(std::string effectId);
    void PlaySe(int seId);

    /// Where `PlayEffect` sends the effect: the fight sets it while it can draw effects over its overlay.
    static inline Callback<void(const std::string& effectId, Ref<SceneObject> over)> createEffect;

private:
    COMPONENT(AreaFightAnimControllerBase, BaseAnimController);
};

} // namespace drevan
