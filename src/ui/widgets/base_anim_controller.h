#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Animator;

/// Base of the productions that an animator plays once. Its timeline calls `OnFinish` at the end.
class BaseAnimController : public Component {
public:
    /// Both are called once, and forgotten after the call.
    void SetAnimStartCallBack(Callback<void()> action) { animStartCallBack = std::move(action); }
    void SetAnimFinichCallBack(Callback<void()> action) { animFinishCallBack = std::move(action); }
    void SetSpeed(float speed);
    void SetEnableAnimator(bool isEnable);
    Ref<SceneObject> Root() const { return root; }

    /// Shows it.
    virtual void OnStart();
    /// Destroys its object, which is what a queue of productions waits for.
    virtual void OnFinish();
    /// Whether it has used the back key.
    virtual bool OnBackkeyClose() { return false; }
    /// Stops the animator and hides the animator's object.
    virtual void Stop();

    /// Leaves the callback set.
    void CallFinishCallback() { animFinishCallBack(); }
    static void CallCallback(const Callback<void()>& action) { action(); }

protected:
    static void CallAndForget(Callback<void()>& callback);

    Ref<Animator> animator;
    Ref<SceneObject> root;
    Callback<void()> animStartCallBack;
    Callback<void()> animFinishCallBack;

private:
    COMPONENT(BaseAnimController, Component);
};

} // namespace drevan
