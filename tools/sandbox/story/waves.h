#pragma once

#include "sandbox/player/goods.h"

// What a battle will meet and may win is settled when it starts.
namespace drevan::sandbox {

/// "sessionSettingList" for a row of "QuestTable": an enemy group for each wave, with drops from "EnemyDropTable".
Json RollWaves(World& world, const Json& quest);

/// The drops of those waves that a "dropResult" names, each once. Naming one that was never issued refuses the call.
std::vector<Goods> ClaimDrops(const Json& waves, const Json& dropResult);

/// Goods as results list them.
Json RewardsJson(const std::vector<Goods>& goods);

} // namespace drevan::sandbox
