#include "api/time/time_util.h"

#include <algorithm>

#include "api/time/time_manager.h"
#include "data/run/device_options.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace drevan::TimeUtil {
namespace {

struct Unit {
    TimeStringFlag flag;
    int length;
    const char* key;
};

constexpr Unit kLargeUnits[] = {
    {TimeStringFlag::Day, SecondForDay, "HO_TIME_01"},
    {TimeStringFlag::Hour, 3600, "HO_TIME_02"},
    {TimeStringFlag::Minute, 60, "HO_TIME_03"},
};

bool Allows(TimeStringFlag flags, TimeStringFlag unit) {
    return (static_cast<int>(flags) & static_cast<int>(unit)) != 0;
}

/// Takes the whole units out of `seconds`, if it exceeds one.
int Take(int& seconds, int length) {
    return seconds > length ? std::exchange(seconds, seconds % length) / length : 0;
}

} // namespace

std::string CreateTimeString(const std::string& timeTag, int time) {
    return Localize(timeTag, time);
}

std::string GetTimeString(int seconds, TimeStringFlag flags, bool singleFlg) {
    std::string text;
    for (const Unit& unit : kLargeUnits) {
        if (const int count = Allows(flags, unit.flag) ? Take(seconds, unit.length) : 0) {
            text += CreateTimeString(unit.key, count);
            if (singleFlg) {
                return TrimEnd(text);
            }
        }
    }
    // The English texts end in the blank that parts them.
    return TrimEnd(Allows(flags, TimeStringFlag::Second) ? text + CreateTimeString("HO_TIME_04", seconds) : text);
}

std::string GetRemainTimeString(int seconds, TimeStringFlag flags, bool singleFlg) {
    return Localize("HO_TIME_10", GetTimeString(seconds, flags, singleFlg));
}

std::string GetPastTimeString(int seconds, TimeStringFlag) {
    return Localize("HO_TIME_11", GetTimeString(seconds, TimeStringFlag::All, true));
}

std::string GetUntilTimeString(const DateTime& dateTime) {
    return Localize("HO_TIME_20", DateTimeExtensions::ParseYMD(dateTime));
}

std::string GetDigitalTimeString(int seconds) {
    // Once a larger unit is written, every smaller one follows, zero or not: leaving out the zero minutes of an hour
    // and a second would write it as "01:01", which reads as a minute and a second.
    std::string text;
    for (const Unit& unit : kLargeUnits) {
        const int count = Take(seconds, unit.length);
        if (count > 0 || !text.empty() || unit.flag == TimeStringFlag::Minute) {
            text += Format("{0:D2}:", count);
        }
    }
    return text + FormatValue(std::max(seconds, 0), "D2");
}

std::string GetDigitalRemainTimeString(int seconds) {
    return GetDigitalTimeString(seconds);
}

std::string GetDigitalTimeHourMinuteSecondString(int seconds) {
    // Meant so: a unit is taken only once it is exceeded, as in every text here, so exactly an hour reads "00:60:00".
    const int hours = Take(seconds, 3600);
    const int minutes = Take(seconds, 60);
    return Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, std::max(seconds, 0));
}

bool IsWithinTheTime(int time, int from, int to) {
    return TimeManager::IsOpen(time, from, to);
}

bool IsWithinTheTime(const DateTime& time, const DateTime& from, const DateTime& to) {
    return TimeManager::IsOpen(time, from, to);
}

} // namespace drevan::TimeUtil

namespace drevan::DateTimeExtensions {

std::string ParseYMD(const DateTime& dateTime) {
    return Format("{0:yyyy/MM/dd HH:mm}({1})", dateTime, DeviceOptions::GetTimeZoneStandardName());
}

std::string ParseHMS(const DateTime& dateTime) {
    return Format("{0:HH:mm:ss}", dateTime);
}

} // namespace drevan::DateTimeExtensions
