#pragma once

#include "engine/core/math.h"
#include "ui/widgets/base_anim_controller.h"

#include <memory>

namespace drevan {

class RawImage;
class Texture;

/// The result banner of the growth pages and of the battle's ability release: a text picture, a back and a front
/// effect at moments its animation chooses, and then the caller's next step. One instance serves every banner:
/// `SetData`, then activate its object, which starts the animation afresh; the banner runs while it is active.
class PartyBuildupAnimController : public BaseAnimController {
public:
    /// Any of the three may be absent.
    void SetData(Callback<void()> nextCallback, std::shared_ptr<Texture> texture, Callback<void()> playBackEffect,
                 Callback<void()> playFrontEffect);

    // The animation's calls.
    /// Hides the home footer, where there is one.
    void AnimStart();
    void PlayBackEffect();
    void PlayFrontEffect();
    /// Runs the next step once per `SetData`, or else shows the footer again; then hides the banner.
    void Stop() override;

private:
    COMPONENT(PartyBuildupAnimController, BaseAnimController);

    Ref<RawImage> _mainTexture;
    Callback<void()> _nextCallback;
    Callback<void()> _playBackEffectCallback;
    Callback<void()> _playFrontEffectCallback;
};

/// A small picture that glides to a point, fast while far and slow when near, and removes itself on arrival.
class PartyBuildupUnitItem : public Component {
public:
    /// `changeRate` of the way there, it slows down. Speeds are distances per fixed step.
    void SetData(Vec2 endPos, Callback<void()> finish, float startSpeed, float changeRate, float endSpeed);
    void OnFixedStep() override;

private:
    COMPONENT(PartyBuildupUnitItem, Component);

    float _satrtSpeed = 0;
    float _endSpeed = 0;
    float _changeDistance = 0;
    Vec2 _endPos{0};
    Callback<void()> _finish;
    Ref<UiRect> _rect;
};

} // namespace drevan
