/*
 * Overwrites the whole bonus from the server's row, then resolves its effect ids in order; an
 * unknown id stays in effectIds without an ability.
 */
#include "invasion/boosts/invasion_bonus.h"

#include "invasion/server/boost_records.h"
#include "units/master/master_data_holder.h"

namespace drevan {

void InvasionBonus::SetInvasionBonus(const InvResInvBonus& bonus) {
    *this = {bonus.effectIdList, {}, bonus.advantageAreaNum, bonus.bonusScore, bonus.bonusLevel};
    for (const int id : effectIds) {
        if (auto ability = MasterData().GetAbilityInfo(id)) {
            bonusEffects.push_back(std::move(ability));
        }
    }
}

} // namespace drevan
