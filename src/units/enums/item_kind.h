#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// Every kind of thing that the game counts.
ENUM(ItemKind, Invalid, Unit, Attachment, FriendPoint, Money, Stone, Soul, Ticket, Cradle, Medal, Expendable,
     StatusUpeer, ChargeStone, ZoPoint, ResonanceMaterial, CradleAppearanceRate, CradleOpenRate, EquipMaterial,
     BattlePlanMaterial, Promotor, BuildupMaterial, Instant, AreaFightTicket, Recover, Extension, Various, Max);

} // namespace drevan
