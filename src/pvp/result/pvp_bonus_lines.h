#pragma once

#include <string>
#include <vector>

namespace drevan {

struct Response_pvp_battleresult;

/// The lines under the invasion points of a PvP battle: the season's assault line, always, and the win-count line
/// when it raised anything.
std::vector<std::string> PvPInvasionPointLines(const Response_pvp_battleresult* battle);
/// The medal lines of a PvP battle: strength, assault level and win count, each when it raised the medals; none
/// without a battle.
std::vector<std::string> PvPMedalLines(const Response_pvp_battleresult* battle);

} // namespace drevan
