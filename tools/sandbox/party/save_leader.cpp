#include "sandbox/core/call.h"
#include "sandbox/core/refusal.h"
#include "sandbox/core/route.h"

namespace drevan::sandbox {
namespace {

constexpr int kNotOwned = 2000;

/// "player/saveleader": the unit that other players see. The wire carries the serial in 32 bits.
Json SaveLeader(Call& call) {
    Account& account = call.account();
    const int sent = call.Int("leaderUnitNo");
    const Unit& unit = account.OwnedUnit(std::int64_t{sent}, kNotOwned);
    account.leaderUnitNo = unit.no;
    return {{"leaderUnitNo", static_cast<int>(account.leaderUnitNo)}};
}

const Route routes[] = {{"player/saveleader", SaveLeader}};

} // namespace
} // namespace drevan::sandbox
