#include "api/time/time_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "api/time/time_util.h"
#include "data/run/device_options.h"
#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"

namespace drevan::TimeManager {
namespace {

/// The last synchronisation.
struct ServerTime : Service {
    int utc = 0;
    double elapsedTimePoint = 0;
};

int Saturated(int64_t seconds) {
    return static_cast<int>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void UpdateServerTime(int utcUnix) {
    auto& last = GetService<ServerTime>();
    last.utc = utcUnix;
    last.elapsedTimePoint = Clock::realTime();
}

int GetNowUtcTime() {
    const auto& last = GetService<ServerTime>();
    return Saturated(last.utc + static_cast<int64_t>(std::floor(Clock::realTime() - last.elapsedTimePoint)));
}

int GetNowTime() {
    return GetNowUtcTime();
}

DateTime GetNow() {
    return ConvertToDateTime(GetNowUtcTime());
}

int GetLastApiTime() {
    return GetService<ServerTime>().utc;
}

int GetUnixTime(const DateTime& dateTime) {
    return Saturated(dateTime.ToUnixTime());
}

DateTime ConvertToDateTime(int unixTime) {
    return DateTime::FromUnixTime(unixTime);
}

int GetTimeDifference() {
    return DeviceOptions::GetTimeZoneOffset();
}

// Each date is shifted by the offset that the zone keeps on that date, not by today's: in a zone with summer time, an
// event that ends across the change of clock would otherwise show its end an hour off.
DateTime CalcTimeDifference(int utc) {
    return DateTime::FromUnixTime(utc, DeviceOptions::GetTimeZoneOffset(utc));
}

DateTime CalcTimeDifference(const DateTime& dateTime) {
    const int64_t utc = dateTime.ToUnixTime();
    return DateTime::FromUnixTime(utc, DeviceOptions::GetTimeZoneOffset(utc));
}

int LocalToUtc(const DateTime& local) {
    // The offset of the moment that the local time names is found from a first guess, today's, in two steps; in the
    // hour that a change of clock repeats, it is the later of the two moments.
    const int64_t wall = local.ToUnixTime();
    const int guess = DeviceOptions::GetTimeZoneOffset(wall - DeviceOptions::GetTimeZoneOffset(wall));
    return Saturated(wall - DeviceOptions::GetTimeZoneOffset(wall - guess));
}

DateTime GetNowUtcTimeConvertToOffset() {
    return CalcTimeDifference(GetNowUtcTime());
}

int UtcToAppTime(int unixTime) {
    return Saturated(int64_t{unixTime} + DeviceOptions::GetTimeZoneOffset(unixTime));
}

int GetNowAppTime() {
    return UtcToAppTime(GetNowUtcTime());
}

bool IsOpen(int releaseUtcTime, int expireUtcTime) {
    return IsOpen(GetNowUtcTime(), releaseUtcTime, expireUtcTime);
}

bool IsOpen(int nowTime, int releaseUtcTime, int expireUtcTime) {
    return releaseUtcTime <= nowTime && nowTime <= expireUtcTime;
}

bool IsOpen(const DateTime& now, const DateTime& from, const DateTime& to) {
    return from <= now && now <= to;
}

bool IsExpire(const DateTime& now, const DateTime& expire) {
    return now > expire;
}

bool IsPermanentDate(int utc) {
    return utc >= PermanentTime;
}

bool IsPermanentDate(const DateTime& dateTime) {
    return IsPermanentDate(GetUnixTime(dateTime));
}

DateTime ParseDateTime(std::string_view text) {
    constexpr DateTime kEarliest{.year = 1};
    std::vector<int> numbers;
    for (const std::string& word : SplitWords(text, "/-: TZ")) {
        numbers.push_back(ParseInt(word).value_or(-1));
    }
    if (numbers.size() != 3 && numbers.size() != 5 && numbers.size() != 6) {
        return kEarliest;
    }
    numbers.resize(6);
    if (std::ranges::any_of(numbers, [](int number) { return number < 0 || number > 9999; })) {
        return kEarliest;
    }
    // A day that the calendar lacks comes back as another.
    const DateTime read{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    return DateTime::FromUnixTime(read.ToUnixTime()) == read ? read : kEarliest;
}

std::string ParseString(const DateTime& dateTime) {
    return DateTimeExtensions::ParseYMD(dateTime);
}

} // namespace drevan::TimeManager
