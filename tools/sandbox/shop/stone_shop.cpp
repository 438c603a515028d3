#include "sandbox/core/route.h"
#include "sandbox/invasion/souls.h"
#include "sandbox/player/game_params.h"
#include "sandbox/player/goods.h"

// The stone shop: list extensions bought in steps of five slots, and recoveries. One stone a step or a recovery.
// Nothing in this game spends stamina, so it is always full and its recovery is refused before it is paid; souls are
// spent by raids and PvP, and a recovery fills them unless they are full.
namespace drevan::sandbox {
namespace {

constexpr int kNotEnoughStones = 1302, kFriendListFull = 1303, kUnitBoxFull = 1304, kStaminaFull = 1306,
              kSoulsFull = 1307;
constexpr int kSlotsPerStep = 5, kStonesPerStep = 1;

int Steps(Call& call) {
    return call.Int("amount", 1, 1000);
}

void Pay(Account& account, int stones) {
    Spend(account, {Category::Stone, 0, stones}, kNotEnoughStones);
}

Json ExtendUnitList(Call& call) {
    Account& account = call.account();
    const int steps = Steps(call);
    const int most = GameParams(call).at("shop").at("expandMaxUnit");
    Require(account.unitMaxNo + steps * kSlotsPerStep <= most, kUnitBoxFull);
    Pay(account, steps * kStonesPerStep);
    account.unitMaxNo += steps * kSlotsPerStep;
    return {{"jewel", Owned(account, Category::Stone)}, {"num", account.unitMaxNo}, {"add", steps * kSlotsPerStep}};
}

Json ExtendFriendList(Call& call) {
    Account& account = call.account();
    const int steps = Steps(call);
    const int most = GameParams(call).at("shop").at("expandMaxFriend");
    Require(account.friendMaxNo + steps * kSlotsPerStep <= most, kFriendListFull);
    Pay(account, steps * kStonesPerStep);
    account.friendMaxNo += steps * kSlotsPerStep;
    return {{"jewel", Owned(account, Category::Stone)}, {"num", account.friendMaxNo}, {"add", steps * kSlotsPerStep}};
}

Json RecoverStamina(Call&) {
    throw Refusal(kStaminaFull);
}

Json RecoverPvpTicket(Call& call) {
    call.Int("invasionId");
    Account& account = call.account();
    Require(SoulsNow(account) < MostSouls(account), kSoulsFull);
    Pay(account, kStonesPerStep);
    SetSouls(account, MostSouls(account));
    return {{"jewel", Owned(account, Category::Stone)}};
}

const Route routes[] = {
    {"shop/extendunitlist", ExtendUnitList},
    {"shop/extendfriendlist", ExtendFriendList},
    {"shop/recoverstamina", RecoverStamina},
    {"shop/recoverpvpticket", RecoverPvpTicket},
};

} // namespace
} // namespace drevan::sandbox
