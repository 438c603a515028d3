/*
 * Applies the eased factor from Tweener to colours, opacity, positions and rectangles. OnUpdate
 * mixes `from` and `to` and passes the result to SetValue, which writes it to the object or one of
 * its components. The value functions read the same place back, so nothing of the current state is
 * stored here except the origin of a relative move.
 */
#include "engine/animation/tweens.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace drevan {

SCHEMA(FloatTween, FIELDS(from, to));
SCHEMA(AlphaTween);
SCHEMA(ColorTween, FIELDS(from, to));
SCHEMA(VectorTween, FIELDS(from, to));
SCHEMA(PositionTween, FIELDS(relative));
SCHEMA(ScaleTween);
SCHEMA(RotationTween);
SCHEMA(RectTween, FIELDS(from, to));

namespace {

Ref<Graphic> LoneGraphic(SceneObject& object) {
    return object.childCount() == 0 && !object.GetComponent<CanvasGroup>() ? object.GetComponent<Graphic>() : nullptr;
}

} // namespace

// Restart comes last because it shows `from` at once, even when a delay follows. The ease, curve
// and repeat of a tween that was already there stay as they were.
Ref<AlphaTween> AlphaTween::Begin(SceneObject& object, float from, float to, float duration, float delay) {
    const auto tween = object.GetOrAddComponent<AlphaTween>();
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->delay = delay;
    tween->Restart();
    return tween;
}

float AlphaTween::value() {
    if (const auto graphic = LoneGraphic(object())) {
        return graphic->color().a;
    }
    const auto group = GetComponent<CanvasGroup>();
    return group ? group->alpha() : 1;
}

void AlphaTween::SetValue(float alpha) {
    if (const auto graphic = LoneGraphic(object())) {
        graphic->SetColor(graphic->color().WithAlpha(Clamp01(alpha)));
    } else {
        // Once a group exists LoneGraphic returns null, so later fades keep using the group.
        object().GetOrAddComponent<CanvasGroup>()->SetAlpha(Clamp01(alpha));
    }
}

Color ColorTween::value() const {
    return GetComponent<Graphic>()->color();
}
void ColorTween::SetValue(Color color) {
    GetComponent<Graphic>()->SetColor(color);
}

Vec3 PositionTween::value() const {
    const auto rect = object().rect();
    return rect ? Vec3(rect->anchoredPosition(), object().localPosition().z) : object().localPosition();
}

// A rectangle takes only x and y; its z stays as it is.
void PositionTween::SetValue(Vec3 position) {
    if (const auto rect = object().rect()) {
        rect->SetAnchoredPosition(Vec2(position));
    } else {
        object().SetLocalPosition(position);
    }
}

void PositionTween::OnUpdate(float factor, bool) {
    if (relative && !_origin) {
        // Read before the first write and then kept, so a second run starts from the same place.
        // With an origin x of 100, `from` 0 and `to` 50, factor 0.5 gives 125.
        _origin = value();
    }
    SetValue(_origin.value_or(Vec3(0)) + Mix(from, to, factor));
}

Rect RectTween::value() const {
    const auto rect = object().rect();
    return {rect->anchoredPosition().x, rect->anchoredPosition().y, rect->sizeDelta().x, rect->sizeDelta().y};
}

void RectTween::SetValue(const Rect& placement) {
    object().rect()->SetAnchoredPosition(placement.min());
    object().rect()->SetSizeDelta(placement.size());
}

void RectTween::OnUpdate(float factor, bool) {
    const Vec2 position = Mix(from.min(), to.min(), factor);
    const Vec2 size = Mix(from.size(), to.size(), factor);
    SetValue({position.x, position.y, size.x, size.y});
}

} // namespace drevan
