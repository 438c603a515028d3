/*
 * Applies tweened floats to a scene object: an alpha to its canvas group or its shadow effects,
 * and a coordinate to one axis of its position. The alpha tween remembers the value it last wrote,
 * while the coordinate tweens read theirs back from the object.
 */
#include "ui/animation/float_tweens.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mesh_effects.h"

namespace drevan {
namespace {

// Takes the shadows as a template parameter, since `Shadows` is private to the tween and a free
// function cannot name it.
template <class Shadows, class Visit>
void ForEachEffect(const Shadows& shadows, Visit visit) {
    const auto each = [&visit](const auto& effects) {
        for (const auto& effect : effects) {
            if (effect) {
                visit(*effect);
            }
        }
    };
    each(shadows.dropShadows);
    each(shadows.outlines);
}

} // namespace

SCHEMA(TweenAlphaShadow, FIELDS(includeChildren));

void TweenAlphaShadow::OnBegin() {
    Advance();
    _canvasGroup = GetComponent<CanvasGroup>();
}

const TweenAlphaShadow::Shadows& TweenAlphaShadow::CachedShadows() {
    if (!_shadows) {
        SceneObject& root = object();
        // Read once: a later change to `includeChildren` has no effect on the cached lists.
        _shadows = includeChildren
                       ? Shadows{root.GetComponentsInTree<DropShadow>(), root.GetComponentsInTree<Outline>()}
                       : Shadows{root.GetComponents<DropShadow>(), root.GetComponents<Outline>()};
    }
    return *_shadows;
}

void TweenAlphaShadow::SetValue(float alpha) {
    _alpha = alpha;
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    } else {
        ForEachEffect(CachedShadows(), [alpha](auto& effect) { effect.color.a = alpha; });
    }
}

// Reaches the shadows and outlines even when a canvas group takes the alpha.
void TweenAlphaShadow::SetEnableCachedShadows(bool enable) {
    ForEachEffect(CachedShadows(), [enable](Component& effect) { effect.SetEnabled(enable); });
}

SCHEMA(TweenPositionX);
SCHEMA(TweenPositionY);

float TweenCoordinate::value() {
    return is3D() ? object().localPosition()[_axis] : object().rect()->anchoredPosition()[_axis];
}

void TweenCoordinate::SetValue(float coordinate) {
    if (is3D()) {
        // Reads the whole position and replaces one axis, so an X and a Y tween can run on the
        // same object without undoing each other.
        Vec3 position = object().localPosition();
        position[_axis] = coordinate;
        object().SetLocalPosition(position);
    } else {
        Vec2 position = object().rect()->anchoredPosition();
        position[_axis] = coordinate;
        object().rect()->SetAnchoredPosition(position);
    }
}

} // namespace drevan
