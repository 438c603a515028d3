#include "sandbox/core/account.h"
#include "sandbox/core/contributions.h"

namespace drevan::sandbox {
namespace {

/// A player whose leader's weapon is one battle short of full resonance, so that the next clear opens its attachment.
const AccountKind resonanceKinds[] = {
    {"resonance-edge", "ranked",
     [](Account& account) {
         const auto leader = account.units.find(account.currentDeck()[0]);
         if (leader != account.units.end()) {
             leader->second.resonanceCount = 9995;
         }
     }},
};

} // namespace
} // namespace drevan::sandbox
