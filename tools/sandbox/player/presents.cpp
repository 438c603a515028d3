/*
 * Puts goods in the account's present box under the next serial, without granting them yet.
 */
#include "sandbox/player/presents.h"

#include "sandbox/core/world.h"

namespace drevan::sandbox {

void SendPresent(Account& account, const Goods& goods, std::string reason, int lifetime) {
    PresentBox& box = account.State<PresentBox>();
    const int now = account.world().now();
    // A lifetime of 0 or less is stored as an expiry of 0, while 3'600 gives one hour from now.
    // Adding at the end keeps the oldest first.
    box.waiting.push_back({++box.lastNo, goods, std::move(reason), now, lifetime > 0 ? now + lifetime : 0});
}

} // namespace drevan::sandbox
