#pragma once

#include "units/party/area_fight_party_data.h"

namespace drevan {

struct AreaFightOpponentMatch;

namespace AreaFight::Party {
/// The deck that an opponent fights with, from what the answer says of them. Null for somebody without a user id.
std::shared_ptr<AreaFightPartyData> CreateParty(const AreaFightOpponentMatch& opponent);
/// One side's deck for the coming fight: only legions with a leader, under the ward's special effects. Null without
/// one.
std::shared_ptr<AreaFightPartyData> CreateParty(bool isPlayer);
} // namespace AreaFight::Party

} // namespace drevan
