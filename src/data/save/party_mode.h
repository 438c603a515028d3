#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// What a party is being chosen or edited for.
ENUM(PartyMode, QuestSelect, PvPSelect, QuestEdit, PvPEdit, PvPSceneEdit, RaidSceneEdit, RaidSelect, EventSelect,
     AreaFightSelect, AreaFightEdit);

constexpr bool IsAreaFightMode(PartyMode mode) {
    return mode == PartyMode::AreaFightSelect || mode == PartyMode::AreaFightEdit;
}

} // namespace drevan
