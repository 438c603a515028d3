#pragma once

#include "engine/core/enum.h"

namespace drevan {

namespace AreaFight {

/// A practice match costs nothing, is not reported and cannot be resumed.
ENUM(MatchType, Normal, Practice);

constexpr bool IsPractice(MatchType type) {
    return type == MatchType::Practice;
}

} // namespace AreaFight

namespace PracticeMatchUtility {
/// The list that a practice opponent was chosen from.
ENUM(MatchOpponent, Standard, Friend, Ranking);
} // namespace PracticeMatchUtility

} // namespace drevan
