/*
 * Lists by name the fields that the schema of each boost record covers: boosts in use, boosts on
 * offer, special boosts with their costs, and the bonus of a side.
 */
#include "invasion/server/boost_records.h"

namespace drevan {

SCHEMA(InvResBoostItemEffect, FIELDS(contentId, effectId, effectShopId, expireUtcTime));
SCHEMA(InvResBoostShopItemEffect,
       FIELDS(id, contentId, effectId, effectMinutes, consumeItemCategory, consumeItemId, consumeItemAmount));
SCHEMA(InvResSpecialBoostCost, FIELDS(condition, consumeItemCategory, consumeItemId, consumeItemAmount));
SCHEMA(InvResSpecialBoost, FIELDS(type, abilityId, consumeItem));
SCHEMA(InvResInvBonus, FIELDS(forceType, effectIdList, advantageAreaNum, bonusScore, bonusLevel));

} // namespace drevan
