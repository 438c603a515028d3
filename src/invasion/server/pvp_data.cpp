/*
 * Names the schema fields of a PvP season and of the records nested in it. Two bonus schemas serve
 * four lists of `PvpData`, since the medal and the invasion point lists share their element types.
 */
#include "invasion/server/pvp_data.h"

namespace drevan {

SCHEMA(PvP_rewards, FIELDS(itemCategory, itemId, itemLevel, amount));
SCHEMA(PvpData::AssaultLevelBonus, FIELDS(assaultLevel, gainPercent));
SCHEMA(PvpData::WinCountBonus, FIELDS(winCount, gainPercent));
SCHEMA(PvpData::TreasureIdPickups, FIELDS(treasureId, rewards));
SCHEMA(PvpData::Campaigns::AssaultLevelSetting, FIELDS(assaultLevel, addBonusRate));
SCHEMA(PvpData::Campaigns, FIELDS(pvpCampaignIdList, assaultLevelSetting, releaseTimeList));
SCHEMA(PvpData, FIELDS(pvpId, bannerURL, exchangeTabId, releaseUtcTime, expireUtcTime, assaultLevelMedalBonus,
                       assaultLevelInvasionPointBonus, winCountMedalBonus, winCountInvasionPointBonus,
                       treasureIdPickups, campaigns));

} // namespace drevan
