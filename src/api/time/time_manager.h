#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

/// The server's clock: its time in the last answer, plus the real time since. Rules never trust the device's clock.
/// Times are seconds since the Unix epoch, and dates are in UTC unless said otherwise.
namespace drevan::TimeManager {

/// What expires then, or later, never does.
inline constexpr int PermanentTime = 2145884399;

void UpdateServerTime(int utcUnix);

/// Counts from 0 until the first answer.
int GetNowUtcTime();
int GetNowTime();
DateTime GetNow();
int GetLastApiTime();

int GetUnixTime(const DateTime& dateTime);
DateTime ConvertToDateTime(int unixTime);

/// The device's time zone, in seconds east of UTC now.
int GetTimeDifference();
// These shift a time into that zone, for display, each by the offset that the zone keeps at that time.
DateTime CalcTimeDifference(int utc);
DateTime CalcTimeDifference(const DateTime& dateTime);
DateTime GetNowUtcTimeConvertToOffset();
int UtcToAppTime(int unixTime);
int GetNowAppTime();
/// The server time that a date shifted into the device's zone stands for: what lies between two such dates is
/// measured on it, since a change of clock between them puts an hour more or less between their local times.
int LocalToUtc(const DateTime& local);

// Both ends of a period belong to it.
bool IsOpen(int releaseUtcTime, int expireUtcTime);
bool IsOpen(int nowTime, int releaseUtcTime, int expireUtcTime);
bool IsOpen(const DateTime& now, const DateTime& from, const DateTime& to);
bool IsExpire(const DateTime& now, const DateTime& expire);
bool IsPermanentDate(int utc);
bool IsPermanentDate(const DateTime& dateTime);

/// Reads "2027/01/16", perhaps with a time, also in ISO form. Anything else gives the first day of the year 1.
DateTime ParseDateTime(std::string_view text);
std::string ParseString(const DateTime& dateTime);

} // namespace drevan::TimeManager
