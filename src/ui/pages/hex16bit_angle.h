/*
 * Converts angles between degrees or radians and a 16-bit scale, masking to the low 16 bits on the
 * scale's side of each conversion.
 */
#pragma once

#include "engine/core/math.h"

/// Angles in 16 bits, where 65535 is a full turn.
namespace drevan::Vosk::Hex16bitAngle {

inline constexpr int kFullTurn = 0xFFFF;

// Multiplying as unsigned wraps instead of overflowing, and the cast back to signed keeps a
// negative angle negative until the mask. 360 gives 65535, not 0.
inline int Deg2Hex(int degree) {
    return ToInt(float(int32_t(uint32_t(degree) * kFullTurn)) / 360.0f) & kFullTurn;
}

inline int Hex2Deg(int hex) {
    return ToInt(float(hex & kFullTurn) * 360.0f / kFullTurn);
}

inline int Radian2Hex(float radian) {
    return ToInt(radian * kFullTurn / (2 * kPi)) & kFullTurn;
}

inline float Hex2Radian(int hex) {
    return float(hex & kFullTurn) * 2 * kPi / kFullTurn;
}

} // namespace drevan::Vosk::Hex16bitAngle
