#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <string>

namespace drevan {

class Camera;
class UIVFXInstanceLumo;
class UiRect;

/// The unlock and lock effects of the story pages, drawn by the home scene's back effect camera.
namespace StoryEffects {

/// The size of these effects on a canvas of that rectangle.
float Scale(const Ref<UiRect>& effectScaleCanvas);
/// An effect over the rectangle's centre line, `lift` above its bottom edge, moved further by `offset`. None without
/// a camera or a rectangle.
Ref<UIVFXInstanceLumo> CreateOver(const std::string& name, const Ref<Camera>& camera, const Ref<UiRect>& rect,
                                  Vec2 offset, float lift, float scale);
/// Puts the effect over the rectangle again, after the rectangle has moved.
void Follow(const Ref<UIVFXInstanceLumo>& effect, const Ref<Camera>& camera, const Ref<UiRect>& rect, Vec2 offset,
            float lift);

} // namespace StoryEffects

} // namespace drevan
