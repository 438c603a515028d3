#include "sandbox/invasion/souls.h"

#include "sandbox/core/command.h"
#include "sandbox/core/refusal.h"
#include "sandbox/invasion/war.h"
#include "sandbox/player/game_params.h"

namespace drevan::sandbox {
namespace {

/// The stock when it was last spent, and when; a player who never spent any has a full stock.
struct SoulStock {
    bool spent = false;
    int stock = 0;
    int spendUtcTime = 0;
};
STORED(SoulStock, spent, stock, spendUtcTime);

int Most(World& world) {
    return InvasionSettings(world).at("souls");
}

int SecondsEach(World& world) {
    return std::max(1, GameParams(world).at("player").value("secondPerPvPTicket", 1800));
}

// "souls N": the player has that many souls, as if they had just been spent down to it.
std::string SoulsCommand(World& world, Words& words) {
    SetSouls(CurrentAccount(world), words.Int());
    return "";
}

const Command soulsCommand("souls N", "the player's souls, as if just spent down to that many", SoulsCommand);

} // namespace

int SoulsNow(const Account& account) {
    World& world = account.world();
    const SoulStock& souls = account.State<SoulStock>();
    if (!souls.spent) {
        return Most(world);
    }
    const int recovered = souls.stock + (world.now() - souls.spendUtcTime) / SecondsEach(world);
    return souls.stock >= Most(world) ? souls.stock : std::min(recovered, Most(world));
}

int MostSouls(const Account& account) {
    return Most(account.world());
}

void SetSouls(Account& account, int count) {
    Require(count >= 0, Malformed, "souls are not negative");
    account.State<SoulStock>() = {true, count, account.world().now()};
}

void SpendSouls(Account& account, int count, int codeIfShort) {
    const int now = SoulsNow(account);
    Require(now >= count, codeIfShort);
    account.State<SoulStock>() = {true, now - count, account.world().now()};
}

void AddSoulsJson(const Account& account, Json& user) {
    const SoulStock& souls = account.State<SoulStock>();
    user["pvpTicket"] = souls.spent ? souls.stock : Most(account.world());
    user["pvpTicketMax"] = Most(account.world());
    user["pvpTicketSpendUtcTime"] = souls.spent ? souls.spendUtcTime : account.createdUtcTime;
}

} // namespace drevan::sandbox
