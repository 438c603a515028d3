#pragma once

#include "engine/core/math.h"

/// Component by component products and quotients of vectors, as the field's effects are scaled.
namespace drevan::Vector3Extension {

inline Vec3 Mul(Vec3 a, Vec3 d) {
    return {a.x * d.x, a.y * d.y, a.z * d.z};
}

/// A component divided by 0 is infinite, or not a number: callers keep their divisors off 0.
inline Vec3 Devide(Vec3 a, Vec3 d) {
    return {a.x / d.x, a.y / d.y, a.z / d.z};
}

} // namespace drevan::Vector3Extension
