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

// Each curve on its own, over step `currentStep` of `totalSteps` from `startValue` by `valueChange` (the end value
// minus the start value). These are the equations as written per curve; `GetEase` gives the same values by type.
float LINEAR(float currentStep, float totalSteps, float startValue, float valueChange);
float SIN_IN(float currentStep, float totalSteps, float startValue, float valueChange);
float SIN_OUT(float currentStep, float totalSteps, float startValue, float valueChange);
float SIN_IN_OUT(float currentStep, float totalSteps, float startValue, float valueChange);
float QUADRATIC_IN(float currentStep, float totalSteps, float startValue, float valueChange);
float QUADRATIC_OUT(float currentStep, float totalSteps, float startValue, float valueChange);
float QUADRATIC_IN_OUT(float currentStep, float totalSteps, float startValue, float valueChange);
float CUBIC_IN(float currentStep, float totalSteps, float startValue, float valueChange);
float CUBIC_OUT(float currentStep, float totalSteps, float startValue, float valueChange);
float CUBIC_IN_OUT(float currentStep, float totalSteps, float startValue, float valueChange);
float QUARTIC_IN(float currentStep, float totalSteps, float startValue, float valueChange);
float QUARTIC_OUT(float currentStep, float totalSteps, float startValue, float valueChange);
float QUARTIC_IN_OUT(float currentStep, float totalSteps, float startValue, float valueChange);
float QUINTIC_IN(float currentStep, float totalSteps, float startValue, float valueChange);
float QUINTIC_OUT(float currentStep, float totalSteps, float startValue, float valueChange);
float QUINTIC_IN_OUT(float currentStep, float totalSteps, float startValue, float valueChange);
float EXPONENTIAL_IN(float currentStep, float totalSteps, float startValue, float valueChange);
float EXPONENTIAL_OUT(float currentStep, float totalSteps, float startValue, float valueChange);
float EXPONENTIAL_IN_OUT(float currentStep, float totalSteps, float startValue, float valueChange);
float CIRCULAR_IN(float currentStep, float totalSteps, float startValue, float valueChange);
float CIRCULAR_OUT(float currentStep, float totalSteps, float startValue, float valueChange);

} // namespace Easing

} // namespace drevan
