#include "battle/flow/battle_manager.h"
#include "driver/client.h"
#include "driver/command.h"

namespace drevan::drive {
namespace {

// A defeat without the many turns it takes: the player's side falls at once, and the battle treats it as lost in
// the fight, so that the continue is offered.
const Command battleLose("battle-lose", "lets the player's whole side fall, as a defeat rather than a give-up",
                         [](Client&, const Line&) {
                             BattleManager& battle = BattleManager::Instance();
                             battle.GiveUp();
                             battle.isGiveUp = false;
                         });

} // namespace
} // namespace drevan::drive
