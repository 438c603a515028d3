/*
 * Moves a panel between its resting place and a hidden state by stepping one phase each late
 * frame. `Start` records the resting position, scale and colours; `SetIsOn` and `Run` set the
 * direction, and `Run` also the phase; `OnLateFrame` advances it and `Show` turns it into offset,
 * scale and alpha. `Show` works from the recorded values, not the current ones, so steps do not
 * add up errors. `Start` must therefore come before the first step.
 */
#include "ui/pages/tween.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace drevan::Vosk {
namespace {

/// A long frame moves a tween by at most this many ordinary steps.
constexpr float kMaxStep = 1.75f;
constexpr float kTravel = 1000;

Vec3 HiddenOffset(Tween::Type kind) {
    switch (kind) {
    case Tween::Type::Left: return {-kTravel, 0, 0};
    case Tween::Type::Right: return {kTravel, 0, 0};
    case Tween::Type::Top: return {0, kTravel, 0};
    case Tween::Type::Bottom: return {0, -kTravel, 0};
    default: return Vec3(0);
    }
}

} // namespace

SCHEMA(Tween,
       FIELDS(isAutoPanelEnable, isAutoColors, isRewound, targetColors, type, outType, speed, delay, isBothDelay),
       OPTIONAL_FIELDS(targetTransform, targetGroup), HANDLERS(DebugOn, DebugOff));

void Tween::Start() {
    // Both `OnBegin` and `SetOnImmediate` call this; a second pass would record a shifted, faded
    // panel as the resting state.
    if (std::exchange(_isStart, true)) {
        return;
    }
    if (!targetTransform) {
        targetTransform = object();
    }
    _orgPosition = targetTransform->localPosition();
    _orgAnchorPoint = AnchorPoint();
    _orgScale = targetTransform->localScale();
    if (isAutoColors) {
        const auto graphics = object().GetComponentsInTree<Graphic>();
        targetColors.insert(targetColors.end(), graphics.begin(), graphics.end());
    }
    // A null entry gets a colour too, so that both lists keep the same indices.
    for (const auto& graphic : targetColors) {
        _orgColors.push_back(graphic ? graphic->color() : kWhite);
    }
}

void Tween::SetIsOn(bool isOn) {
    if (isOn == _isOn && !_isFirst) {
        return;
    }
    _isFirst = false;
    _isOn = isOn;
    _isActive = true;
    // This ends the run inside the call, with the phase at 0 and `callWhenTweenOut` already
    // called.
    if (isRewound && !isOn && !object().activeInHierarchy()) {
        SetOnImmediate(false);
    }
}

void Tween::Run(bool isOn, bool fromInside) {
    _isActive = true;
    _isOn = isOn;
    _phase = fromInside ? delay + 1 : 0;
}

void Tween::SetOnImmediate(bool isOn) {
    Start();
    SetOn(isOn);
    OnLateFrame();
}

void Tween::SetStartIn(Type inType) {
    type = inType;
    DebugOn();
}

void Tween::SetStartOut(Type newOutType) {
    outType = newOutType;
    DebugOff();
}

void Tween::Stop() {
    _isActive = false;
    callWhenTweenIn = nullptr;
    callWhenTweenOut = nullptr;
}

void Tween::OnLateFrame() {
    if (!_isActive) {
        return;
    }
    // At the nominal frame rate a step equals `speed`: 0.05 crosses one phase unit in 20 frames,
    // and a long frame moves at most 0.0875.
    const float step = std::min(speed * Clock::delta() * Clock::kFrameRate, kMaxStep * speed);
    const float end = delay + 1;
    _phase = Clamp(_phase + (_isOn ? step : -step), 0, end);
    // Only the end that it is heading for counts: a frame of no length must not end a run at its start.
    _isActive = _isOn ? !NearlyEqual(_phase, end) : _phase > 1e-6f;
    if (!_isActive) {
        _phase = _isOn ? end : 0;
    }

    // With a `delay` of 0.5 the phase ends at 1.5. Going in, nothing shows until it passes 0.5.
    // Going out with `isBothDelay`, the panel stays fully shown from 1.5 down to 1; otherwise it
    // leaves at once and the delay passes while it is hidden.
    Show(Clamp01(_isOn || !isBothDelay ? _phase - delay : _phase));
    if (_isActive) {
        return;
    }
    // Cleared only after the last step is drawn. The callbacks come last, so a run started from
    // one is not overwritten here.
    isSelected = false;
    if (_isOn) {
        callWhenTweenIn();
    } else {
        // Parked, in case the panel stays active.
        MoveTo(2.0f * HiddenOffset(Type::Left));
        callWhenTweenOut();
    }
}

void Tween::Show(float progress) {
    const Type kind = _isOn || outType == Type::Same ? type : outType;
    const float rest = 1 - progress;

    Vec3 scale = _orgScale;
    // `ScaleDec` adds up to 1 to the scale and shrinks to rest; `ScaleInc` grows from a hundredth,
    // never from zero.
    if (kind == Type::ScaleDec || isSelected) {
        scale += Vec3(rest, rest, 0);
    } else if (kind == Type::ScaleInc) {
        scale *= Vec3(Vec2(std::max(0.01f, progress)), 1);
    }
    targetTransform->SetLocalScale(scale);
    // Squaring slows the slide near rest: at progress 0.5 a panel from the left is 250 units away,
    // not 500.
    MoveTo(isSelected ? Vec3(0) : HiddenOffset(kind) * (rest * rest));

    const float alpha = progress * progress;
    // `targetColors` is public and may have grown since `Start`; graphics without a recorded
    // colour are left alone.
    for (size_t i = 0; i < std::min(targetColors.size(), _orgColors.size()); ++i) {
        if (targetColors[i]) {
            targetColors[i]->SetColor(_orgColors[i].WithAlpha(_orgColors[i].a * alpha));
        }
    }
    if (targetGroup) {
        targetGroup->SetAlpha(alpha);
    }
}

void Tween::MoveTo(Vec3 offset) {
    // The resting place follows its anchors when the window changes size.
    targetTransform->SetLocalPosition(_orgPosition + Vec3(AnchorPoint() - _orgAnchorPoint, 0) + offset);
}

// Where the anchors put the object's origin. If that moves from 400 to 500, the resting place
// moves by 100 too; without a rect there is no correction.
Vec2 Tween::AnchorPoint() const {
    const auto rect = targetTransform->rect();
    return rect ? Vec2(targetTransform->localPosition()) - rect->anchoredPosition() : Vec2(0);
}

} // namespace drevan::Vosk
