#pragma once

#include <string>

#include "engine/core/date_time.h"

/// Durations as the player reads them. A unit is used only once it is exceeded: exactly one day is 24 hours.
namespace drevan::TimeUtil {

inline constexpr int SecondForDay = 86400;

/// Which units a text may use.
enum class TimeStringFlag {
    Day = 2,
    Hour = 4,
    Minute = 8,
    Second = 16,
    DayAndHour = 6,
    DayAndHourAndMinute = 14,
    HourAndMinute = 12,
    HourAndMinuteAndSecond = 28,
    MinuteAndSecond = 24,
    All = 31,
};

std::string CreateTimeString(const std::string& timeTag, int time);
/// With `singleFlg`, only the largest unit.
std::string GetTimeString(int seconds, TimeStringFlag flags, bool singleFlg);
std::string GetRemainTimeString(int seconds, TimeStringFlag flags, bool singleFlg);
/// Always in the largest unit, whatever the flags.
std::string GetPastTimeString(int seconds, TimeStringFlag flags = TimeStringFlag::All);
std::string GetUntilTimeString(const DateTime& dateTime);

/// "01:01", with hours and days in front when there are any.
std::string GetDigitalTimeString(int seconds);
std::string GetDigitalRemainTimeString(int seconds);
/// Always "01:01:01".
std::string GetDigitalTimeHourMinuteSecondString(int seconds);

bool IsWithinTheTime(int time, int from, int to);
bool IsWithinTheTime(const DateTime& time, const DateTime& from, const DateTime& to);

} // namespace drevan::TimeUtil

namespace drevan::DateTimeExtensions {

/// "2027/01/16 12:00(JST)". The date is written as given: shift it into the device's zone first.
std::string ParseYMD(const DateTime& dateTime);
std::string ParseHMS(const DateTime& dateTime);

} // namespace drevan::DateTimeExtensions
