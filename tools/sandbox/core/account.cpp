/*
 * Looks a unit serial up in what a player holds: the owned units, and the decks that may name it.
 */
#include "sandbox/core/account.h"

#include <algorithm>

#include "sandbox/core/refusal.h"

namespace drevan::sandbox {

Unit& Account::OwnedUnit(std::int64_t no, int codeIfMissing) {
    const auto found = units.find(no);
    Require(found != units.end(), codeIfMissing, "no such unit");
    return found->second;
}

bool Account::IsInDeck(std::int64_t no) const {
    // Empty places hold 0, so a `no` of 0 matches as soon as one deck has a free place.
    const auto holds = [no](const auto& serials) { return std::ranges::find(serials, no) != serials.end(); };
    return std::ranges::any_of(decks, holds) || std::ranges::any_of(areaFightDecks, [&](const AreaFightDeck& deck) {
               return holds(deck.leaders) || std::ranges::any_of(deck.supporters, holds);
           });
}

} // namespace drevan::sandbox
