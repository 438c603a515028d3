#pragma once

#include "units/enums/player_side.h"
#include <memory>
#include <vector>

namespace drevan {

class CharaParam;
struct QuestParam;

/// The members of one side of a battle, or of one wave.
class Party {
public:
    static constexpr const char* debugPartyParamsResourcePath = "Param/DebugPartyParam";

    /// The AI gets the enemies of that wave of the quest. A user gets fresh records of the deck chosen for the battle,
    /// or of the PvP opponent's, and of the developer party when there is no such deck.
    Party& Initialize(PlayerType playerType, const QuestParam* mission, int sessionIndex, bool isPvPEnemy);

    /// In the order of their places, each with its `posType` set.
    std::vector<std::shared_ptr<CharaParam>> partyMember;
};

} // namespace drevan
