#pragma once

#include "api/sever_item_data.h"
#include "invasion/server/event_lists.h"

namespace drevan {

/// One area fight of the invasion, as the server tells it.
struct AreaFightData {
    int areaFightId = 0;
    int stageId = 0;
    std::string bannerURL;
    /// What a fight costs.
    SeverItemData spendItem;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    std::vector<SeverItemData> rewardPickups;
    RECORD(AreaFightData);
};

} // namespace drevan
