#pragma once

#include "engine/animation/tweens.h"

namespace drevan {

class CanvasGroup;
class DropShadow;
class Outline;

/// Fades the object's canvas group or, when it has none, its shadows and outlines.
class TweenAlphaShadow : public FloatTween {
public:
    bool includeChildren = false;

    /// Starts a plain alpha tween on the object.
    static Ref<AlphaTween> Begin(SceneObject& go, float from, float to, float duration, float delay = 0) {
        return AlphaTween::Begin(go, from, to, duration, delay);
    }

    float value() override { return _alpha; }
    void SetValue(float alpha) override;
    void SetEnableCachedShadows(bool enable);

private:
    COMPONENT(TweenAlphaShadow, FloatTween);

    struct Shadows {
        std::vector<Ref<DropShadow>> dropShadows;
        std::vector<Ref<Outline>> outlines;
    };

    void OnBegin() override;
    const Shadows& CachedShadows();

    float _alpha = 0;
    Ref<CanvasGroup> _canvasGroup;
    std::optional<Shadows> _shadows;
};

/// Moves one coordinate of an object, so that each axis can have its own curve.
class TweenCoordinate : public FloatTween {
public:
    /// Whether it moves the local position, and not the anchored position of a rectangle.
    bool is3D() const { return _is3D || !object().rect(); }
    void SetIs3D(bool is3D) { _is3D = is3D; }

    float value() override;
    void SetValue(float coordinate) override;

protected:
    explicit TweenCoordinate(int axis) : _axis(axis) {}

private:
    int _axis;
    bool _is3D = false;
};

class TweenPositionX : public TweenCoordinate {
public:
    TweenPositionX() : TweenCoordinate(0) {}

private:
    COMPONENT(TweenPositionX, FloatTween);
};

class TweenPositionY : public TweenCoordinate {
public:
    TweenPositionY() : TweenCoordinate(1) {}

private:
    COMPONENT(TweenPositionY, FloatTween);
};

} // namespace drevan
