#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>

// Space is left-handed (x right, y up, z forward) and every angle is in degrees.
namespace drevan {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }
    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common English name, in any case.
    static std::optional<Color> Parse(std::string_view text);
    /// "#rrggbbaa".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).empty(); }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Unlike `std::clamp` this tolerates `min > max`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// `Lerp` clamps t to 0..1; `Mix` does not.
constexpr float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline Vec4 Mix(Vec4 a, Vec4 b, float t) {
    return a + (b - a) * t;
}
constexpr Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
constexpr float Lerp(float a, float b, float t) {
    return Mix(a, b, Clamp01(t));
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return Mix(a, b, Clamp01(t));
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return Mix(a, b, Clamp01(t));
}
inline Vec4 Lerp(Vec4 a, Vec4 b, float t) {
    return Mix(a, b, Clamp01(t));
}
constexpr Color Lerp(Color a, Color b, float t) {
    return Mix(a, b, Clamp01(t));
}

/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when they are equal.
float Unlerp(float a, float b, float value);
/// Equal within one part in a million.
bool NearlyEqual(float a, float b);
/// Closer together than 1e-5.
bool NearlyEqual(Vec2 a, Vec2 b);
bool NearlyEqual(Vec3 a, Vec3 b);
/// Moves `from` by at most `step`, never past `to`.
float StepTowards(float from, float to, float step);
Vec3 StepTowards(Vec3 from, Vec3 to, float step);
/// Wraps into [0, length).
float Wrap(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float AngleDifference(float from, float to);
/// Interpolates the short way round.
float LerpAngle(float from, float to, float t);

// Conversions to integers saturate, and NaN gives 0. Rounding is half to even.
int ToInt(double value);
int64_t ToInt64(double value);
float Round(float value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// A vector shorter than 1e-5 gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The unsigned angle between two directions; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat RotationAbout(Vec3 axis, float degrees);
/// The rotation whose z axis is `forward` and whose y axis is as near `up` as can be.
Quat LookAlong(Vec3 forward, Vec3 up = kUp);
/// No rotation when either direction is zero.
Quat ShortestArc(Vec3 from, Vec3 to);
Quat Slerp(Quat a, Quat b, float t);
Quat Nlerp(Quat a, Quat b, float t);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& m, Vec3 p) {
    return Vec3(m * Vec4(p, 1));
}
inline Vec3 TransformVector(const Mat4& m, Vec3 v) {
    return Vec3(m * Vec4(v, 0));
}

/// Smooth two-dimensional noise in 0..1.
float GradientNoise(float x, float y);

} // namespace drevan
