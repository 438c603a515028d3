/*
 * Eases a value from start to end, either by type through `GetEase` or by one function per curve.
 * `GetEase` turns the step into a fraction, `Shape` bends it, and the result is scaled by the
 * change and added to the start. The wrapping overload first folds the step into 0..total. `Shape`
 * finds its curve by arithmetic on the enum, so the order of `EasingType` and of `kFamilies` must
 * change together.
 */
#include "shell/easing.h"

#include <cmath>

#include "engine/core/math.h"

namespace drevan::Easing {

namespace {

// Each family is given by its "in" curve over 0..1; "out" and "in-out" are reflections of it.

float Sine(float u) {
    return 1 - std::cos(u * (kPi / 2));
}

template <int kPower>
float Power(float u) {
    float result = u;
    for (int i = 1; i < kPower; ++i) {
        result *= u;
    }
    return result;
}

float Exponential(float u) {
    // The formula alone would start at 2^-10, about 0.001, so 0 is returned exactly.
    return u == 0 ? 0 : std::exp2(10 * (u - 1));
}

float Circular(float u) {
    return 1 - std::sqrt(1 - u * u);
}

/// In the order of `EasingType`, from `SinIn` on, three types to a family.
constexpr float (*kFamilies[])(float) = {Sine, Power<2>, Power<3>, Power<4>, Power<5>, Exponential, Circular};

float Shape(EasingType type, float u) {
    // `CubicOut` is 7 places after `SinIn`: 7 / 3 = 2 picks `Power<3>` and 7 % 3 = 1 picks "out".
    // Types outside `SinIn`..`CircularOut` must not get here, as the index would leave the table.
    const int index = int(type) - int(EasingType::SinIn);
    const auto in = kFamilies[index / 3];
    if (type == EasingType::SinInOut) { // One wave, also beyond its ends.
        return (1 - std::cos(u * kPi)) / 2;
    }
    switch (index % 3) {
    case 0: return in(u);
    case 1: return 1 - in(1 - u);
    // Each half runs the "in" curve at double speed and half height, the second one reflected:
    // quadratic at 0.75 gives 1 - 0.25 / 2 = 0.875.
    default: return u < 0.5f ? in(2 * u) / 2 : 1 - in(2 - 2 * u) / 2;
    }
}

float Fold(float step, float total, EasingWrap wrap) {
    if (wrap == EasingWrap::Clamp) {
        return Clamp(step, 0, total);
    }
    const float period = wrap == EasingWrap::Repeat ? total : 2 * total;
    // `floor` rounds down for negative steps too: with a total of 4, step -1 repeats as 3. Repeat
    // takes step 4 back to 0, while Mirror, with a period of 8, turns step 5 into 3.
    const float within = step - std::floor(step / period) * period;
    return within <= total ? within : period - within;
}

} // namespace

float GetEase(EasingType type, float currentStep, float totalSteps, float startValue, float endValue) {
    if (type == EasingType::Null) {
        return 0;
    }
    if (type == EasingType::StartValue) {
        return startValue;
    }
    // This return also guards the divisions below against a total of 0.
    if (type == EasingType::EndValue || totalSteps <= 0) {
        return endValue;
    }
    const float change = endValue - startValue;
    if (type < EasingType::SinIn || type > EasingType::CircularOut) {
        return change * currentStep / totalSteps + startValue;
    }
    return change * Shape(type, currentStep / totalSteps) + startValue;
}

float GetEase(EasingType type, float currentStep, float totalSteps, float startValue, float endValue, EasingWrap wrap) {
    // With a total of 0, folding by Repeat or Mirror gives no usable number, but `GetEase` returns
    // before it reads the step.
    return GetEase(type, Fold(currentStep, totalSteps, wrap), totalSteps, startValue, endValue);
}

// The per-curve equations, with t the step, d the step count, b the start and c the change.

float LINEAR(float t, float d, float b, float c) {
    return c * t / d + b;
}

float SIN_IN(float t, float d, float b, float c) {
    return -c * std::cos(t / d * (kPi / 2)) + c + b;
}

float SIN_OUT(float t, float d, float b, float c) {
    return c * std::sin(t / d * (kPi / 2)) + b;
}

float SIN_IN_OUT(float t, float d, float b, float c) {
    return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}

float QUADRATIC_IN(float t, float d, float b, float c) {
    t /= d;
    return c * t * t + b;
}

float QUADRATIC_OUT(float t, float d, float b, float c) {
    t /= d;
    return -c * t * (t - 2) + b;
}

float QUADRATIC_IN_OUT(float t, float d, float b, float c) {
    // Halving `d` makes `t` run over 0..2, with the middle of the curve at 1. The other in-out
    // curves that divide by `d / 2` do the same.
    t /= d / 2;
    if (t < 1) {
        return c / 2 * t * t + b;
    }
    --t;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

float CUBIC_IN(float t, float d, float b, float c) {
    t /= d;
    return c * t * t * t + b;
}

float CUBIC_OUT(float t, float d, float b, float c) {
    // `t` now runs from -1 to 0, so the cube rises from -1 to 0 and adding 1 brings it to 0..1.
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}

float CUBIC_IN_OUT(float t, float d, float b, float c) {
    t /= d / 2;
    if (t < 1) {
        return c / 2 * t * t * t + b;
    }
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

float QUARTIC_IN(float t, float d, float b, float c) {
    t /= d;
    return c * t * t * t * t + b;
}

float QUARTIC_OUT(float t, float d, float b, float c) {
    t = t / d - 1;
    // An even power loses the sign of `t`, hence the negated change here, unlike in the cubic and
    // quintic forms.
    return -c * (t * t * t * t - 1) + b;
}

float QUARTIC_IN_OUT(float t, float d, float b, float c) {
    t /= d / 2;
    if (t < 1) {
        return c / 2 * t * t * t * t + b;
    }
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}

float QUINTIC_IN(float t, float d, float b, float c) {
    t /= d;
    return c * t * t * t * t * t + b;
}

float QUINTIC_OUT(float t, float d, float b, float c) {
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}

float QUINTIC_IN_OUT(float t, float d, float b, float c) {
    t /= d / 2;
    if (t < 1) {
        return c / 2 * t * t * t * t * t + b;
    }
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

float EXPONENTIAL_IN(float t, float d, float b, float c) {
    return t == 0 ? b : c * std::exp2(10 * (t / d - 1)) + b;
}

float EXPONENTIAL_OUT(float t, float d, float b, float c) {
    // The formula stops about 0.001 of the change short at the last step, so the end value is
    // returned exactly.
    return t == d ? b + c : c * (1 - std::exp2(-10 * t / d)) + b;
}

float EXPONENTIAL_IN_OUT(float t, float d, float b, float c) {
    if (t == 0) {
        return b;
    }
    if (t == d) {
        return b + c;
    }
    t /= d / 2;
    if (t < 1) {
        return c / 2 * std::exp2(10 * (t - 1)) + b;
    }
    --t;
    // Both halves meet at the middle: `t` is 0 here, which gives c / 2 * (2 - 1), half the change.
    return c / 2 * (2 - std::exp2(-10 * t)) + b;
}

float CIRCULAR_IN(float t, float d, float b, float c) {
    t /= d;
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}

float CIRCULAR_OUT(float t, float d, float b, float c) {
    t = t / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}

} // namespace drevan::Easing
