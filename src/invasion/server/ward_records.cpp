/*
 * Names the schema fields of the records about single wards. `InvResOrder` builds on three of the
 * others, for its units, its jailed units and its difficulty, so a change to one of those also
 * changes what a dispatch carries.
 */
#include "invasion/server/ward_records.h"

namespace drevan {

SCHEMA(InvResArea, FIELDS(id, invasionId, areaNumber, releaseDate, expireDate));
SCHEMA(InvResCondition, FIELDS(areaNumber, forceType, invasionPoint, warStatus, gainInvasionPointPercent,
                               orderCostCreditPercent, orderReturnMinutes, orderSuccessRate));
SCHEMA(InvResEvent, FIELDS(id, invasionId, forceType, eventType, eventId, areaNumber, status));
SCHEMA(InvResAreaEffect, FIELDS(areaNumber, effectId, expireUtcTime));
SCHEMA(InvResOrderUnit, FIELDS(unitNo));
SCHEMA(InvResJailedUnit, FIELDS(unitNo, escapeUtcTime));
SCHEMA(InvResOrderDifficulty, FIELDS(order, rescue));
SCHEMA(InvResOrder, FIELDS(areaNumber, status, endUtcTime, unitList, jailedUnitList, difficulty, successRate,
                           costCredit, pickupReward));

} // namespace drevan
