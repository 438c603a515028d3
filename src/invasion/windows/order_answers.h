#pragma once

#include "invasion/dispatch/invasion_calculation.h"
#include "shell/player/user_data.h"
#include "units/player/player_records.h"

#include <optional>

namespace drevan {

class InvasionInfo;
struct InvOrderResult;
struct InvResInvasion;

/// The player's record, when the answer gives it, and the invasion's as an answer of an order left them.
void UpdateResult(InvasionInfo& info, const std::optional<UserData>& user, const InvResInvasion& invInfo);

/// The player's currencies after a payment, when the answer gives them, and the items; items that are absent stay
/// as they were.
void UpdateUserInfo(const std::optional<UserData>& player, const ServerItemList& items);

/// Copies of the owned units that a result names, in the player's order, taken before the answer's units replace
/// them: a result counts its experience up from these. A unit named twice is copied twice.
InvasionCalculation::Units BeforeUnits(const InvOrderResult& result);

} // namespace drevan
