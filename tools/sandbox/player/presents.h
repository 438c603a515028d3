#pragma once

#include "sandbox/player/goods.h"

namespace drevan::sandbox {

/// Something that waits in the present box.
struct Present {
    std::int64_t no = 0;
    Goods goods;
    /// A key of the string table that says where it came from.
    std::string reason;
    int sentUtcTime = 0;
};
STORED(Present, no, goods, reason, sentUtcTime);

struct PresentBox {
    /// Oldest first.
    std::vector<Present> waiting;
    std::int64_t lastNo = 0;
};
STORED(PresentBox, waiting, lastNo);

void SendPresent(Account& account, const Goods& goods, std::string reason);

} // namespace drevan::sandbox
