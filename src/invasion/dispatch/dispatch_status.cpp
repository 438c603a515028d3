/*
 * Takes over the server's records of one ward's dispatch and captives and answers questions about
 * them. Each of the three setters replaces its own part and leaves the others as they were. Units
 * are kept as bare numbers and end times as dates, so what is returned follows the player's units
 * and the clock at the moment of the call.
 */
#include "invasion/dispatch/dispatch_status.h"

#include "api/time/time_manager.h"
#include "invasion/model/invasion_info.h"

namespace drevan {
namespace {

template <class Entry>
DispatchStatus::Units OwnedUnits(const std::vector<Entry>& entries) {
    std::vector<int> numbers;
    for (const Entry& entry : entries) {
        numbers.push_back(entry.unitNo);
    }
    return InvasionInfo::GetUnitsByNumber(numbers);
}

} // namespace

DateTime JailedUnit::GetEscapeDate() const {
    return TimeManager::ConvertToDateTime(escapeDate);
}

std::string JailedUnit::GetEscapeDateTime() const {
    return InvasionInfo::GetConvertedRemainingTime(escapeDate, true, true);
}

void DispatchStatus::SetOrderStatus(const InvResOrder& order) {
    difficulty = order.difficulty;
    successRate = order.successRate;
    cost = order.costCredit;
    // This alone decides whether a dispatch counts as started: IsStartOrder tests it for being
    // above 0.
    orderEndDate = order.endUtcTime;
}

void DispatchStatus::SetDispatchUnit(const std::vector<int>& units) {
    dispatchUnits.clear();
    for (const int unitNo : units) {
        dispatchUnits.push_back({unitNo});
    }
}

void DispatchStatus::SetJailedUnit(const std::vector<InvResJailedUnit>& units) {
    jailedUnits.clear();
    for (const InvResJailedUnit& unit : units) {
        // Keeps the server's order, because the first entry supplies the remaining time for all
        // captives.
        jailedUnits.push_back({unit.unitNo, unit.escapeUtcTime});
    }
}

int DispatchStatus::GetRemainingTime() const {
    return InvasionInfo::SecondsUntil(orderEndDate);
}

int DispatchStatus::GetRemainingJailedTime() const {
    // The check comes first because front() on an empty vector is undefined. A result of 0 can
    // therefore mean that nobody is held as well as that the time has just run out.
    return IsJailed() ? InvasionInfo::SecondsUntil(jailedUnits.front().escapeDate) : 0;
}

std::string DispatchStatus::GetOrderEndDateTime() const {
    return InvasionInfo::GetConvertedRemainingTime(orderEndDate, true, true);
}

std::string DispatchStatus::GetJailedEndDateTime() const {
    return IsJailed() ? jailedUnits.front().GetEscapeDateTime() : "";
}

DispatchStatus::Units DispatchStatus::GetDispatchUnits() const {
    return OwnedUnits(dispatchUnits);
}

DispatchStatus::Units DispatchStatus::GetJailedUnits() const {
    return OwnedUnits(jailedUnits);
}

} // namespace drevan
