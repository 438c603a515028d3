#pragma once

#include <string>
#include <vector>

namespace drevan {

/// The line of the PvP win-count bonus for the invasion header, which it also shows there: the medal gain that
/// `winCount` wins reach, or no line while no invasion-point bonus is reached. The last reached entry of each list
/// counts, not the largest.
std::vector<std::string> SetWinCountBonus(int winCount);

} // namespace drevan
