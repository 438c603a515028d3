#pragma once

#include <memory>

namespace drevan {

class BattleClearData;
class BattleInfo;

/// What the battle scenes are handed, and hand back to the result screens. A part of the hub: see `BattleHub()`.
struct BattleHubPart {
    /// battle/flow/battle_hub_parts.cpp
    BattleHubPart();

    std::shared_ptr<BattleInfo> battleInfo;
    std::shared_ptr<BattleClearData> battleClearData;
};

/// The hub as `BattleHubPart`: include this header alone where a file needs no more of the hub.
BattleHubPart& BattleHub();

} // namespace drevan
