#pragma once

#include "engine/core/math.h"

/// The outlines of chapter labels: by difficulty, and dark for a chapter that is still locked.
namespace drevan::QuestConst {

inline constexpr Color OutlineNormalColor{42 / 255.f, 161 / 255.f, 151 / 255.f, 1};
inline constexpr Color OutlineHardColor{191 / 255.f, 98 / 255.f, 37 / 255.f, 1};
inline constexpr Color OutlineHellColor{140 / 255.f, 63 / 255.f, 137 / 255.f, 1};
inline constexpr Color OutlineDarkColor{68 / 255.f, 68 / 255.f, 68 / 255.f, 1};

} // namespace drevan::QuestConst
