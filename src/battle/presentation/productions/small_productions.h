#pragma once

#include "ui/widgets/base_anim_controller.h"

namespace drevan {

class Camera;
class Canvas;
class PositionAnimation;
class Text;

/// A break mark that, once told to, closes in on a place.
class BreakAnimController final : public BaseAnimController {
public:
    void SetParent(Ref<SceneObject> transform) { parent = transform; }
    void ToParent() { toParent = true; }
    void SetCamera(Ref<Camera> camera);
    /// It stays in view.
    void Stop() override { SetSpeed(0); }

private:
    COMPONENT(BreakAnimController, BaseAnimController);
    void OnFrame() override;

    Ref<SceneObject> parent;
    bool toParent = false;
    Ref<SceneObject> baseObj;
    Ref<Canvas> canvas;
};

/// A unit's death, whose animation says when the effect is due.
class DeadAnimController final : public BaseAnimController {
public:
    void SetEffectCallBack(Callback<void()> callback) { effectCallBack = std::move(callback); }
    void EffectCallBack() { effectCallBack(); }

private:
    COMPONENT(DeadAnimController, BaseAnimController);

    Callback<void()> effectCallBack;
};

/// The entrance of a strong enemy, which starts a second animator part way through.
class StrongEnemyAnimController final : public BaseAnimController {
public:
    void BeginScreenEffect();

private:
    COMPONENT(StrongEnemyAnimController, BaseAnimController);

    Ref<Animator> screenEffect;
};

/// The name of an ability that has come into play. Several stack upwards.
class AbilityAnnounceController final : public BaseAnimController {
public:
    void SetText(const std::string& words);
    /// Slides up by that many rows.
    void SetPosition(int num);

private:
    COMPONENT(AbilityAnnounceController, BaseAnimController);

    Ref<Text> text;
    Ref<PositionAnimation> posAnim;
};

} // namespace drevan
