#pragma once

#include "api/sever_item_data.h"
#include "units/attachments/attachment_records.h"
#include "units/master/player_unit_info.h"

namespace drevan {

/// All of the player's units, as an answer brings them.
using ServerUnitList = std::vector<std::shared_ptr<PlayerUnitInfo>>;
/// All of the player's items. An answer without the list leaves them as they are.
using ServerItemList = std::optional<std::vector<SeverItemData>>;

/// The master ids of all that the player has ever owned.
struct PictureBookList {
    std::vector<int> unit;
    std::vector<int> attachment;
    RECORD(PictureBookList);
};

/// The achievements' reward counter of the player data.
struct AchieveRewardAvailable {
    int availableAchievementCount() const { return achieveRewardCount; }

    int achieveRewardCount = 0;
    RECORD(AchieveRewardAvailable);
};

} // namespace drevan
