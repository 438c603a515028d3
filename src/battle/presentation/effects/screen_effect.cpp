/*
 * Changes the colour, fade and crop of one image, each either at once or step by step. An easing
 * setter stores a callback in the EasingStat of its kind and shows the starting value; OnFixedStep
 * then advances the callbacks, which go through the Direct setters so as not to cancel themselves.
 * Fades act on the image's material, which OnCreate must have replaced first.
 */
#include "battle/presentation/effects/screen_effect.h"

#include "engine/render/material.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/masks.h"
#include "engine/ui/raw_image.h"

namespace drevan {

SCHEMA(ScreenEffect, OPTIONAL_FIELDS(rectMaskScreen), FIELDS(rawImageScreen));

bool ScreenEffect::EasingStat::Step() {
    if (!show) {
        return false;
    }
    // The frame is raised before use, since the setter has already shown the start: a linear
    // easing over 4 frames gives 0.25, 0.5, 0.75 and 1.
    show(Easing::GetEase(easingType, float(++frame), float(easingFrame), 0, 1));
    if (frame >= easingFrame) {
        // The last step still answers true, so a waiting curve fade moves on only in the step
        // after it.
        show = nullptr;
    }
    return true;
}

void ScreenEffect::OnCreate() {
    const auto shared = rawImageScreen->material();
    // The image gets a material of its own, or its fade would show on whatever else uses the
    // shared one.
    rawImageScreen->SetMaterial(shared ? shared->Copy() : std::make_shared<Material>("UI/ScreenImage"));
}

void ScreenEffect::OnFixedStep() {
    colorEasingStat.Step();
    if (!fadeEasingStat.Step()) {
        fadeAnimationCurveStat.Step();
    }
    rectMaskEasingStat.Step();
}

void ScreenEffect::OnLateFrame() {
    // Empty until a crop has been applied, so an image that was never cropped is left alone.
    if (rectMaskCutFor && *rectMaskCutFor != rawImageScreen->object().rect()->size()) {
        SetRectMaskDirect(rectMask);
    }
}

void ScreenEffect::SetScreenColor(Color color) {
    colorEasingStat = {};
    SetScreenColorDirect(color);
}

void ScreenEffect::SetScreenColorDirect(Color color) {
    rawImageScreen->SetColor(color);
}

void ScreenEffect::SetScreenColorEasing(Color srcColor, Color dstColor, EasingType easingType, int easingFrame) {
    colorEasingStat = {Bind([=, this](float t) { SetScreenColorDirect(Lerp(srcColor, dstColor, t)); }), easingType,
                       easingFrame};
    SetScreenColorDirect(srcColor);
}

void ScreenEffect::SetFade(Color color, float fade) {
    fadeEasingStat = fadeAnimationCurveStat = {};
    SetFadeDirect(color, fade);
}

void ScreenEffect::SetFadeDirect(Color color, float fade) {
    rawImageScreen->material()->SetColor(color);
    rawImageScreen->material()->Set("_LerpValue", fade);
}

void ScreenEffect::SetFadeEasing(Color color, float src, float dst, EasingType easingType, int easingFrame) {
    fadeColor = color;
    fadeEasingStat = {Bind([=, this](float t) { SetFadeDirect(fadeColor, Lerp(src, dst, t)); }), easingType,
                      easingFrame};
    SetFadeDirect(color, src);
}

void ScreenEffect::SetFadeEasing(Color color, Curve animationCurve, int easingFrame) {
    if (easingFrame < 1) {
        // With no frames to run over, the curve is not evaluated and the picture shows unfaded.
        return SetFadeDirect(color, 0);
    }
    fadeColor = color;
    fadeAnimationCurveStat = {Bind([=, this](float t) { SetFadeDirect(fadeColor, animationCurve.Evaluate(t)); }),
                              EasingType::Linear, easingFrame};
    fadeAnimationCurveStat.show(0);
}

void ScreenEffect::SetRectMask(Rect rect) {
    rectMaskEasingStat = {};
    SetRectMaskDirect(rect);
}

void ScreenEffect::SetRectMaskDirect(Rect rect) {
    if (!rectMaskScreen) {
        return;
    }
    const Vec2 imageSize = rawImageScreen->object().rect()->size();
    // On an image of 750 by 1624, CinemaScopeRect runs from -437 to 1187 across and is cut to 750
    // by 1055. FullCloseRect leaves nothing, which disables the image.
    const Rect cut = rect.Intersection(Rect::FromCorners(Vec2(0), imageSize));
    // The uncut rectangle is kept, so that a later, larger image can show more of it.
    rectMask = rect;
    rectMaskCutFor = imageSize;
    rawImageScreen->SetEnabled(!cut.empty());
    if (!cut.empty()) {
        rectMaskScreen->object().rect()->SetSize(cut.size());
    }
}

void ScreenEffect::SetRectMaskEasing(Rect srcRect, Rect dstRect, EasingType easingType, int easingFrame) {
    const auto show = [=, this](float t) {
        // Corners are mixed before cutting: halfway from FullOpenRect to FullCloseRect the
        // rectangle is 812 square, which shows as 750 by 812.
        SetRectMaskDirect(
            Rect::FromCorners(Mix(srcRect.min(), dstRect.min(), t), Mix(srcRect.max(), dstRect.max(), t)));
    };
    rectMaskEasingStat = {Bind(show), easingType, easingFrame};
    SetRectMaskDirect(srcRect);
}

} // namespace drevan
