#pragma once

namespace drevan {

class BattleActor;
class CharaManager;

/// The roster of the unit's battle; null for no unit, or for one that is not in a battle.
CharaManager* RosterOf(const BattleActor* unit);

} // namespace drevan
