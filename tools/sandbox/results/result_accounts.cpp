#include "sandbox/core/account.h"
#include "sandbox/core/contributions.h"

namespace drevan::sandbox {
namespace {

/// A player whose first two party units' weapons are one battle short of full resonance, so that the next clear
/// opens both attachments.
/// A player one clear short of the next rank who has never had the unit that the first chapter's third episode
/// drops, so that its result announces a new unit.
void PrepareNewcomer(Account& account) {
    constexpr int kDroppedUnit = 401;
    std::erase_if(account.units, [&](const auto& entry) {
        return entry.second.unitId == kDroppedUnit && !account.IsInDeck(entry.first);
    });
    account.pictureBook.erase(kDroppedUnit);
}

const AccountKind resonanceKinds[] = {
    {"road", "rank-edge", PrepareNewcomer},
    {"resonance-edge", "ranked",
     [](Account& account) {
         for (const std::size_t place : {0, 2}) {
             if (const auto unit = account.units.find(account.currentDeck()[place]); unit != account.units.end()) {
                 unit->second.resonanceCount = 9995;
             }
         }
     }},
};

} // namespace
} // namespace drevan::sandbox
