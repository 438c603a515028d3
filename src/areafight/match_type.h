#pragma once

#include "engine/core/enum.h"

namespace drevan {

namespace AreaFight {

/// A practice match costs nothing, is not reported and cannot be resumed.
ENUM(MatchType, Normal, Practice);

namespace MatchTypeExtension {
constexpr bool IsPractice(MatchType type) {
    return type == MatchType::Practice;
}
} // namespace MatchTypeExtension

} // namespace AreaFight

} // namespace drevan
