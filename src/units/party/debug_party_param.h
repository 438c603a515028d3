#pragma once

#include "engine/core/asset.h"
#include "engine/core/schema.h"

namespace drevan {

/// One place of the developer party.
struct DebugPartyUnit {
    int unitID = 0;
    int unitLevel = 0;
    int equipLevel = 0;
    /// In whole percent.
    int equipResonance = 0;
    // Ability ids, or 0.
    int firstAbility = 0;
    int secondAbility = 0;
    RECORD(DebugPartyUnit);
};

/// The party that fights when no deck can be found, and that the debug launcher starts from.
struct DebugPartyParam : Asset {
    /// In the order of `kPartyPositions`.
    std::vector<DebugPartyUnit> partyInfo = std::vector<DebugPartyUnit>(6);
    const std::vector<DebugPartyUnit>& PartyInfo() const { return partyInfo; }
    RECORD(DebugPartyParam);
};

} // namespace drevan
