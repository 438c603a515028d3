#pragma once

#include "api/sever_item_data.h"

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

using AreaFightList = std::vector<std::shared_ptr<AreaFightData>>;

} // namespace drevan
