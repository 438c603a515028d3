/*
 * Implements the colour, rectangle, angle, rotation and noise maths, mostly as pure functions that
 * share no changing state. Degenerate input is given a defined answer early on: Saturate bounds
 * the integer conversions, NormalizedOrZero turns vectors too short to have a direction into zero,
 * and Wrap brings angles and noise coordinates into one period. The rotation functions build on
 * this by testing for that exact zero vector. Quaternion products apply their right-hand factor
 * first.
 */
#include "engine/core/math.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <limits>

namespace drevan {

namespace {

constexpr float kTinyLength = 1e-5f;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"},  {"blue", "#0000ff"},   {"brown", "#a52a2a"},   {"clear", "#00000000"},
    {"cyan", "#00ffff"},   {"gray", "#808080"},   {"green", "#008000"},   {"grey", "#808080"},
    {"lime", "#00ff00"},   {"orange", "#ffa500"}, {"magenta", "#ff00ff"}, {"purple", "#800080"},
    {"silver", "#c0c0c0"}, {"red", "#ff0000"},    {"white", "#ffffff"},   {"yellow", "#ffff00"},
};

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    // As a double the largest int64_t rounds up to 2^63, which does not fit the type, so equality
    // must saturate too.
    if (value >= double(Limits::max())) {
        return Limits::max();
    }
    return value <= double(Limits::min()) ? Limits::min() : Integer(value);
}

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    // A NaN length fails this comparison as well and gives zero.
    return length > kTinyLength ? v / length : V(0);
}

/// The slope that the noise has at a lattice point, along `offset`.
float LatticeSlope(int x, int y, Vec2 offset) {
    uint32_t hash = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    // The top 16 bits of the hash pick one of 65536 directions round the circle, so a lattice
    // point has the same slope for each cell that shares it.
    const float angle = float(hash >> 16) * (2 * kPi / 65536);
    return std::cos(angle) * offset.x + std::sin(angle) * offset.y;
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, hex] : kNamedColors) {
            if (EqualsIgnoreCase(name, text)) {
                // The table's values all start with '#', so this recursion goes one level deep.
                return Parse(hex);
            }
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    // Up to four characters means one digit per channel. Five characters choose two digits and
    // then fail the length test below.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) {
        return std::nullopt;
    }
    int channels[] = {255, 255, 255, 255};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Stopping short of the end means a character that is not a hex digit, as in "1g".
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
            return std::nullopt;
        }
        // Multiplying by 17 repeats the digit: "a" is 10, and 170 is 0xaa. Without alpha digits
        // the last channel stays 255.
        channels[i] = int(digits == 1 ? value * 17 : value);
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min(), other.min());
    // The upper corner is never let below `low`, so disjoint rectangles give zero size, not a
    // negative one: spans 0..2 and 5..6 give 5..5.
    return FromCorners(low, glm::max(low, glm::min(max(), other.max())));
}

float Unlerp(float a, float b, float value) {
    // Also works for a falling range: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

bool NearlyEqual(float a, float b) {
    // The first test is needed for two zeros, where the strict comparison would be 0 < 0. The
    // tolerance is relative, so zero is nearly equal to nothing but zero.
    return a == b || std::abs(b - a) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

bool NearlyEqual(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < kTinyLength;
}

bool NearlyEqual(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < kTinyLength;
}

float StepTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

Vec3 StepTowards(Vec3 from, Vec3 to, float step) {
    const float distance = glm::distance(from, to);
    // The test for zero distance keeps a negative step from dividing by it.
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which must become 0. A zero length or
    // NaN fails the comparisons and gives 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float AngleDifference(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + AngleDifference(from, to) * Clamp01(t);
}

int ToInt(double value) {
    return Saturate<int>(value);
}

int64_t ToInt64(double value) {
    return Saturate<int64_t>(value);
}

float Round(float value) {
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * kRadiansToDegrees;
}

float AngleBetween(Quat a, Quat b) {
    // The dot product of unit quaternions is the cosine of half the angle. Its sign is dropped
    // because q and -q are the same rotation.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * kRadiansToDegrees;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegreesToRadians;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Column 2 is the turned forward axis, and `level` is its horizontal length. That is never
    // negative, so pitch stays within 90 degrees of level before the wrap.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, level), 0, 0);
    // Both arguments of each atan2 below shrink with `level`, so near zero they would be mostly
    // rounding error.
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else { // Straight up or down, yaw and roll are one turn: call it yaw.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // Rounding must not turn 0 into 359.9999.
    const auto tidy = [](float angle) { return std::abs(angle) < 2e-6f ? 0 : Wrap(angle * kRadiansToDegrees, 360); };
    return {tidy(radians.x), tidy(radians.y), tidy(radians.z)};
}

Quat RotationAbout(Vec3 axis, float degrees) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quat LookAlong(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when `forward` is zero or parallel to `up`; ShortestArc handles
    // both cases.
    return x == Vec3(0) ? ShortestArc(kForward, z) : glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat ShortestArc(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) {
        return kNoRotation;
    }
    const float cosine = glm::dot(a, b);
    // Opposite directions leave both 1 + cosine and the cross product near zero, so half a turn is
    // made about some perpendicular axis. The choice of kRight or kUp avoids crossing `a` with a
    // vector almost parallel to it.
    if (cosine < -1 + 1e-6f) {
        return RotationAbout(glm::cross(a, std::abs(a.x) < 0.9f ? kRight : kUp), 180);
    }
    // Normalizing halves the angle: for a right angle, 1 and a cross product of length 1 become
    // 0.707 each, the cosine and sine of 45 degrees.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat Nlerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // Negating `b` keeps its rotation but makes the blend take the short way round.
    return glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales first, then rotates, then moves; each column is a turned axis times its scale.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float GradientNoise(float x, float y) {
    constexpr float kPeriod = 65536;
    const Vec2 point(Wrap(x, kPeriod), Wrap(y, kPeriod));
    // Wrapping has made the coordinates non-negative, so this truncation is a floor.
    const glm::ivec2 cell(point);
    const Vec2 offset = point - Vec2(cell);
    // This curve has zero slope and curvature at 0 and 1, so no creases show where cells meet.
    const Vec2 blend = offset * offset * offset * (offset * (offset * 6.0f - 15.0f) + 10.0f);
    const auto corner = [&](int dx, int dy) {
        // The mask takes corner 65536 back to 0, so the pattern repeats without a seam.
        return LatticeSlope((cell.x + dx) & 0xffff, (cell.y + dy) & 0xffff, offset - Vec2(dx, dy));
    };
    const float noise =
        Mix(Mix(corner(0, 0), corner(1, 0), blend.x), Mix(corner(0, 1), corner(1, 1), blend.x), blend.y);
    // Slopes of unit length keep the noise within about 0.7071 of zero, so the factor stretches it
    // to fill 0..1. At whole coordinates the result is 0.5.
    return Clamp01(0.5f + noise * 0.7071f);
}

} // namespace drevan
