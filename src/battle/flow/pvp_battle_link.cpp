/*
 * Makes the PvP link at the first request, with the registered maker function, and keeps it in a
 * service; without a maker `Get` returns null, and the next call tries again.
 */
#include "battle/flow/pvp_battle_link.h"

#include "engine/core/service.h"

namespace drevan {
namespace {

std::unique_ptr<PvPBattleLink> (*makePvPLink)() = nullptr;

struct CurrentPvPLink : Service {
    std::unique_ptr<PvPBattleLink> link;
};

} // namespace

PvPBattleLink::Maker::Maker(std::unique_ptr<PvPBattleLink> (*make)()) {
    makePvPLink = make;
}

PvPBattleLink* PvPBattleLink::Get() {
    auto& current = GetService<CurrentPvPLink>();
    if (!current.link && makePvPLink) {
        current.link = makePvPLink();
    }
    return current.link.get();
}

} // namespace drevan
