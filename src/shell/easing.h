#pragma once

#include "engine/core/enum.h"

namespace drevan {

ENUM(EasingType, Null, Linear, SinIn, SinOut, SinInOut, QuadraticIn, QuadraticOut, QuadraticInOut, CubicIn, CubicOut,
     CubicInOut, QuarticIn, QuarticOut, QuarticInOut, QuinticIn, QuinticOut, QuinticInOut, ExponentialIn,
     ExponentialOut, ExponentialInOut, CircularIn, CircularOut, StartValue, EndValue);
ENUM(EasingWrap, Repeat, Clamp, Mirror);

namespace Easing {

/// The value at `currentStep` of `totalSteps`. Steps outside that range extrapolate. `Null` gives 0, not the start
/// value; an unknown type is linear; and with no steps to take the curve is at its end.
float GetEase(EasingType type, float currentStep, float totalSteps, float startValue, float endValue);
float GetEase(EasingType type, float currentStep, float totalSteps, float startValue, float endValue, EasingWrap wrap);

inline float GetEaseNormal(EasingType type, float currentStep) {
    return GetEase(type, currentStep, 1, 0, 1);
}
inline float GetEaseNormal(EasingType type, float currentStep, EasingWrap wrap) {
    return GetEase(type, currentStep, 1, 0, 1, wrap);
}

} // namespace Easing

} // namespace drevan
