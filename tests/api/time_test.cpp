#include <gtest/gtest.h>

#include "api/time/release_time.h"
#include "api/time/time_util.h"
#include "data/text/localized_strings.h"
#include "engine/core/clock.h"
#include "engine/scene/engine.h"

namespace drevan {
namespace {

using namespace TimeUtil;
using enum TimeStringFlag;

TEST(TimeManager, RunsOnFromTheLastAnswerInRealTime) {
    Engine engine;
    engine.StepFrames(100);
    Clock::SetScale(0);
    TimeManager::UpdateServerTime(1000);
    engine.StepFrames(342);
    EXPECT_EQ(TimeManager::GetNowUtcTime(), 1005);
    EXPECT_EQ(TimeManager::GetLastApiTime(), 1000);
    EXPECT_TRUE((ReleaseTime{1005, 1005}.IsOpen()));
    EXPECT_FALSE((ReleaseTime{1006, 2000}.IsOpen()));
    EXPECT_FALSE((ReleaseTime{0, 1004}.IsOpen()));
    EXPECT_FALSE(TimeManager::IsPermanentDate(DateTime{2037, 12, 31, 14, 59, 58}));
    EXPECT_TRUE(TimeManager::IsPermanentDate(DateTime{2050}));
}

TEST(TimeManager, ReadsOnlyRealDates) {
    EXPECT_EQ(TimeManager::ParseDateTime("2028/02/29"), (DateTime{2028, 2, 29}));
    EXPECT_EQ(TimeManager::ParseDateTime("2027-01-16T03:04:05Z"), (DateTime{2027, 1, 16, 3, 4, 5}));
    for (const char* text : {"", "soon", "2027/02/29", "2027/13/01", "2027/01/16 25:00", "2027/01/x"}) {
        EXPECT_EQ(TimeManager::ParseDateTime(text), DateTime{1}) << text;
    }
}

TEST(TimeUtil, WritesDurationsInTheUnitsTheyExceed) {
    LocalizedStrings::Get().LoadLocalStringTable("en");
    EXPECT_EQ(GetTimeString(90061, All, false), "1d 1h 1m 1s");
    EXPECT_EQ(GetTimeString(90061, HourAndMinute, false), "25h 1m");
    EXPECT_EQ(GetTimeString(30, DayAndHour, false), "");
    EXPECT_EQ(GetRemainTimeString(86400, All, true), "24h left");
    EXPECT_EQ(GetPastTimeString(60, Day), "60s ago");
    LocalizedStrings::Get().LoadLocalStringTable("ja");
    EXPECT_EQ(GetRemainTimeString(3661, All, false), "残り1時間1分1秒");
}

TEST(TimeUtil, WritesClocksWithTheirInnerZeros) {
    const struct {
        int seconds;
        const char* shortest;
        const char* full;
    } cases[] = {
        {-5, "00:00", "00:00:00"},          {59, "00:59", "00:00:59"},   {60, "00:60", "00:00:60"},
        {61, "01:01", "00:01:01"},          {3600, "60:00", "00:60:00"}, {3601, "01:00:01", "01:00:01"},
        {86401, "01:00:00:01", "24:00:01"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(GetDigitalTimeString(each.seconds), each.shortest);
        EXPECT_EQ(GetDigitalTimeHourMinuteSecondString(each.seconds), each.full);
    }
}

} // namespace
} // namespace drevan
