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
    /// 0 for never; a box saved before presents could expire has only such.
    int expireUtcTime = 0;
};
STORED(Present, no, goods, reason, sentUtcTime, expireUtcTime);

struct PresentBox {
    /// Oldest first.
    std::vector<Present> waiting;
    std::int64_t lastNo = 0;
};
STORED(PresentBox, waiting, lastNo);

/// `lifetime` in seconds; 0 keeps it until it is received.
void SendPresent(Account& account, const Goods& goods, std::string reason, int lifetime = 0);

} // namespace drevan::sandbox
