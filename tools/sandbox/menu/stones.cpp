#include "sandbox/core/route.h"

namespace drevan::sandbox {
namespace {

/// The player's stones, bought and given, as the shop counts them.
Json Balance(Call& call) {
    const Account& account = call.account();
    return {{"userId", account.id}, {"stone_purchase", account.purchaseJewel}, {"stone_free", account.freeJewel}};
}

const Route routes[] = {
    {"shop/getjewels", Balance},
};

} // namespace
} // namespace drevan::sandbox
