#pragma once

#include "engine/scene/ui_rect.h"
#include "ui/animation/ui_animation.h"

namespace drevan {

/// Moves the anchored position of a rectangle, or the local position of any other object.
class PositionAnimation : public ValueAnimation<Vec2, ReverseStart::Target> {
public:
    PositionAnimation() : ValueAnimation(Vec2(0), Vec2(0)) {}

private:
    COMPONENT(PositionAnimation, UIAnimation);
    void Show(Vec2 position) override;

    Ref<UiRect> _rectTransform;
};

/// Runs each Euler angle by itself, so 0 to 360 is a full turn.
class RotationAnimation : public ValueAnimation<Vec3, ReverseStart::Base> {
public:
    RotationAnimation() : ValueAnimation(Vec3(0), Vec3(0)) {}

private:
    COMPONENT(RotationAnimation, UIAnimation);
    void Show(Vec3 degrees) override { object().SetLocalEuler(degrees); }
};

/// Scales in the plane. A step leaves the depth scale at 1, every other write at 0.
class ScaleAnimation : public ValueAnimation<Vec2, ReverseStart::Target> {
public:
    ScaleAnimation() : ValueAnimation(Vec2(0), Vec2(1)) {}

private:
    COMPONENT(ScaleAnimation, UIAnimation);
    void Show(Vec2 scale) override { object().SetLocalScale({scale, 0}); }
    void ShowBlend(float factor) override { object().SetLocalScale({Mix(_base, _target, factor), 1}); }
};

/// Scales one axis and keeps the other.
template <int axis>
class AxisScaleAnimation : public ValueAnimation<float, ReverseStart::Base> {
public:
    AxisScaleAnimation() : ValueAnimation(0, 1) {}

    using ValueAnimation::SetData;
    void SetData(Vec2 scale) { object().SetLocalScale({scale, 0}); }

private:
    void Show(float value) override {
        Vec2 scale = object().localScale();
        scale[axis] = value;
        SetData(scale);
    }
};

class ScaleXAnimation : public AxisScaleAnimation<0> {
    COMPONENT(ScaleXAnimation, UIAnimation);
};

class ScaleYAnimation : public AxisScaleAnimation<1> {
    COMPONENT(ScaleYAnimation, UIAnimation);
};

/// Changes the size delta of its rectangle.
class SizeAnimation : public ValueAnimation<Vec2, ReverseStart::Target> {
public:
    SizeAnimation() : ValueAnimation(Vec2(0), Vec2(0)) {}
    Ref<UiRect> rectTransform() const { return object().rect(); }

private:
    COMPONENT(SizeAnimation, UIAnimation);
    void Show(Vec2 size) override { rectTransform()->SetSizeDelta(size); }
};

/// Changes one axis of the size delta and keeps the other.
template <int axis>
class AxisSizeAnimation : public ValueAnimation<float, ReverseStart::Target> {
public:
    AxisSizeAnimation() : ValueAnimation(0, 0) {}
    Ref<UiRect> rectTransform() const { return object().rect(); }

    using ValueAnimation::SetData;
    void SetData(Vec2 size) { rectTransform()->SetSizeDelta(size); }

private:
    void Show(float value) override {
        Vec2 size = rectTransform()->sizeDelta();
        size[axis] = value;
        SetData(size);
    }
};

class SizeXAnimation : public AxisSizeAnimation<0> {
    COMPONENT(SizeXAnimation, UIAnimation);
};

class SizeYAnimation : public AxisSizeAnimation<1> {
    COMPONENT(SizeYAnimation, UIAnimation);
};

} // namespace drevan
