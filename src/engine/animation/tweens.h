#pragma once

#include "engine/animation/tweener.h"

namespace drevan {

/// Base of the tweens of one number.
class FloatTween : public Tweener {
public:
    float from = 0;
    float to = 1;

    virtual float value() = 0;
    virtual void SetValue(float value) = 0;

protected:
    void OnUpdate(float factor, bool isFinished) override { SetValue(Mix(from, to, factor)); }

private:
    COMPONENT(FloatTween, Tweener);
};

/// Fades the object's canvas group. A lone graphic fades by its colour; any other object is given a group.
class AlphaTween : public FloatTween {
public:
    /// Starts a fade with the object's tween, which is added when there is none. With no duration it ends at once.
    static Ref<AlphaTween> Begin(SceneObject& object, float from, float to, float duration, float delay = 0);

    float value() override;
    void SetValue(float alpha) override;

private:
    COMPONENT(AlphaTween, FloatTween);
};

/// Changes the colour of the object's graphic.
class ColorTween : public Tweener {
public:
    Color from;
    Color to;

    Color value() const;
    void SetValue(Color color);

protected:
    void OnUpdate(float factor, bool) override { SetValue(Lerp(from, to, factor)); }

private:
    COMPONENT(ColorTween, Tweener);
};

/// Base of the tweens of a vector.
class VectorTween : public Tweener {
public:
    Vec3 from{0};
    Vec3 to{0};

    virtual Vec3 value() const = 0;
    virtual void SetValue(Vec3 value) = 0;

protected:
    void OnUpdate(float factor, bool) override { SetValue(Mix(from, to, factor)); }

private:
    COMPONENT(VectorTween, Tweener);
};

/// Moves the anchored position of a rectangle, or the local position of any other object.
class PositionTween : public VectorTween {
public:
    /// `from` and `to` are offsets from where the object stands when the tween first moves it.
    bool relative = false;

    Vec3 value() const override;
    void SetValue(Vec3 position) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    COMPONENT(PositionTween, VectorTween);
    std::optional<Vec3> _origin;
};

class ScaleTween : public VectorTween {
public:
    ScaleTween() { from = to = Vec3(1); }

    Vec3 value() const override { return object().localScale(); }
    void SetValue(Vec3 scale) override { object().SetLocalScale(scale); }

private:
    COMPONENT(ScaleTween, VectorTween);
};

/// Runs the local Euler angles, so it can turn further than half a circle.
class RotationTween : public VectorTween {
public:
    Vec3 value() const override { return object().localEuler(); }
    void SetValue(Vec3 degrees) override { object().SetLocalEuler(degrees); }

private:
    COMPONENT(RotationTween, VectorTween);
};

/// Moves and resizes a rectangle: (x, y) is its anchored position and the rest its size delta.
class RectTween : public Tweener {
public:
    Rect from;
    Rect to;

    Rect value() const;
    void SetValue(const Rect& placement);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    COMPONENT(RectTween, Tweener);
};

} // namespace drevan
