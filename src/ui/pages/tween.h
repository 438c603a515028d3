#pragma once

#include "engine/scene/component.h"

namespace drevan {
class CanvasGroup;
class Graphic;
} // namespace drevan

namespace drevan::Vosk {

/// Slides, scales and fades a panel in and out. Its phase runs from 0 (out) to `delay` + 1 (in).
class Tween : public Component {
public:
    NESTED_ENUM(Type, Fix, Left, Right, Top, Bottom, ScaleDec, Same, ScaleInc);

    /// Whether the page of the panel around it drives it.
    bool isAutoPanelEnable = true;
    /// Adds every graphic on and below the object to `targetColors` at the start.
    bool isAutoColors = false;
    /// A panel that was hidden at once, with no run out, comes in afresh the next time.
    bool isRewound = false;
    /// By default its own object.
    Ref<SceneObject> targetTransform;
    /// These get back the colours they had at the start, so a graphic that code colours belongs in `targetGroup`.
    std::vector<Ref<Graphic>> targetColors;
    Ref<CanvasGroup> targetGroup;

    Type type = Type::Fix;
    Type outType = Type::Same;
    /// Phase units in a frame.
    float speed = 0.05f;
    /// In phase units.
    float delay = 0;
    /// Whether the delay also comes first on the way out.
    bool isBothDelay = true;
    /// Until the run ends it stays in place and scales as `ScaleDec` does.
    bool isSelected = false;

    Callback<void()> callWhenTweenIn;
    Callback<void()> callWhenTweenOut;

    /// Stores the resting place and colours, once.
    void Start();

    /// Going in, or being in.
    bool isOn() const { return _isOn; }
    /// Turns round where it is. Only the first call starts a run without a change of direction.
    void SetIsOn(bool isOn);
    bool IsActive() const { return _isStart && _isActive && targetTransform && targetTransform->activeInHierarchy(); }
    bool isAlive() const { return IsActive() || _isOn; }
    float GetProgress() const { return _phase; }

    /// The next step shows that end and calls back.
    void SetOn(bool isOn) { Run(isOn, isOn); }
    void SetOnImmediate(bool isOn);
    /// These run the whole way.
    void SetStartIn(Type inType);
    void SetStartOut(Type newOutType);
    void DebugOn() { Run(true, false); }
    void DebugOff() { Run(false, true); }
    /// Also drops both callbacks.
    void Stop();

    void WriteOrgPositionX(float x) { _orgPosition.x = x; }
    void WriteOrgPositionY(float y) { _orgPosition.y = y; }
    void WriteOrgScaleY(float y) { _orgScale.y = y; }

    void OnBegin() override { Start(); }
    void OnLateFrame() override;

private:
    COMPONENT(Tween, Component);

    void Run(bool isOn, bool fromInside);
    void Show(float progress);
    void MoveTo(Vec3 offset);
    Vec2 AnchorPoint() const;

    bool _isFirst = true;
    bool _isStart = false;
    bool _isOn = false;
    bool _isActive = true;
    float _phase = 0;

    Vec3 _orgPosition{0};
    Vec2 _orgAnchorPoint{0};
    Vec3 _orgScale{1};
    std::vector<Color> _orgColors;
};

} // namespace drevan::Vosk
