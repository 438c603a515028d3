#pragma once

#include "engine/core/schema.h"

namespace drevan {

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes, in value per unit of time. An infinite one makes a step.
    float inTangent = 0;
    float outTangent = 0;

    RECORD(CurveKey);
};

/// A Hermite curve through keys in ascending time, constant before the first and after the last.
struct Curve {
    std::vector<CurveKey> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Flat at both ends.
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Keys as "time:value" or "time:value:in:out", set apart by blanks. Keys without slopes are flat, or joined by
    /// straight lines when the text starts with "linear": "linear 0:0 0.2:1 1:0".
    static bool ParseShortForm(std::string_view text, Curve& curve);

    /// Keeps the keys in order.
    void AddKey(CurveKey key);
    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }

    RECORD(Curve);
};

struct GradientKey {
    float time = 0;
    Color color;

    RECORD(GradientKey);
};

/// Colours in ascending time, blended linearly.
struct ColorGradient {
    std::vector<GradientKey> keys;

    /// "0:#ffffff 1:#ffb53d00".
    static bool ParseShortForm(std::string_view text, ColorGradient& gradient);

    /// White for a gradient without keys.
    Color Evaluate(float time) const;

    RECORD(ColorGradient);
};

} // namespace drevan
