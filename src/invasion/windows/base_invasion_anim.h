#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Animator;

/// A short full-screen animation that ends in one action: a tap does nothing until its clip has ended.
class BaseInvasionAnim : public Component {
public:
    /// The hub calls it right after `Play`.
    virtual void SetData(Callback<void()> callback) { onClickCallback = std::move(callback); }
    void Play();
    /// Also the handler of a tap on it.
    virtual void OnClick();
    /// The player is switched off when the clip ends.
    bool IsFinished() const;
    /// The end event of the clip.
    void OnFinish();

protected:
    Ref<Animator> animator;
    Callback<void()> onClickCallback;

private:
    COMPONENT(BaseInvasionAnim, Component);
};

/// An animation of a dispatch or a rescue, whose clip fires the dispatch effect.
class BaseDispatchAnim : public BaseInvasionAnim {
public:
    /// The number of the trigger fired on the effect.
    NESTED_ENUM(DispatchAnimTrigger, DispatchStart = 1, RescueStart = 2, DispatchEnd = 3, MultiDispatchStart = 4);
    static constexpr const char* AnimEffectName = "eff_oc_ad_des01_02";

    /// The effect event of the clip.
    void PlayEffectInternal(DispatchAnimTrigger trigger);

protected:
    Ref<SceneObject> center;

private:
    COMPONENT(BaseDispatchAnim, BaseInvasionAnim);
};

} // namespace drevan
