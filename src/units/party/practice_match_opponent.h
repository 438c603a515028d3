#pragma once

#include "engine/core/enum.h"

#include <cstddef>

namespace drevan {

namespace PracticeMatchUtility {
/// The list that a practice opponent was chosen from.
ENUM(MatchOpponent, Standard, Friend, Ranking);

/// Tells whether two tabs are one and hashes a tab to its number: the keys of the cache of each tab's rows.
struct MatchOpponentComparer {
    bool operator()(MatchOpponent x, MatchOpponent y) const { return x == y; }
    std::size_t operator()(MatchOpponent tab) const { return std::size_t(int(tab)); }
};
} // namespace PracticeMatchUtility

} // namespace drevan
