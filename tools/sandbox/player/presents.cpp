#include "sandbox/player/presents.h"

#include "sandbox/core/world.h"

namespace drevan::sandbox {

void SendPresent(Account& account, const Goods& goods, std::string reason) {
    PresentBox& box = account.State<PresentBox>();
    box.waiting.push_back({++box.lastNo, goods, std::move(reason), account.world().now()});
}

} // namespace drevan::sandbox
