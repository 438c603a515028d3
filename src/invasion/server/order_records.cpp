/*
 * Names the fields that each outcome record's schema covers, spelled exactly as in the structs, so
 * `gainUnitExprience` keeps the wire's form. `InvRescueUnit` is an alias and shares the schema of
 * `InvResOrderUnit`.
 */
#include "invasion/server/order_records.h"

namespace drevan {

SCHEMA(InvResMultiPreviewNode, FIELDS(areaNumber, costCredit, returnMinutes, successRate));
SCHEMA(InvResUnitBonusResult, FIELDS(unitNo, experience, level, gainExperience));
SCHEMA(InvResGainItems, FIELDS(itemCategory, itemId, itemLevel, amount, rewardRarity));
SCHEMA(InvResGainQuest, FIELDS(areaNumber, bannerURL, expireUtcTime, questGroupId));
SCHEMA(InvOrderResult, FIELDS(areaNumber, result, gainCoin, gainUnitExprience, gainInvasionPoint, rescueUnitList,
                              jailedUnitList, unitBonusResult, gainItems, gainQuestUnlock, gainAreaEffect));

} // namespace drevan
