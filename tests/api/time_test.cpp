#include <gtest/gtest.h>

#include "api/time/release_time.h"
#include "api/time/time_util.h"
#include "data/text/localized_strings.h"
#include "engine/core/clock.h"
#include "engine/scene/engine.h"
#include "support/environment_variable.h"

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

// A player in a zone with summer time reads every date at the offset of its own season, whatever today's is: the end
// of an event across the change of clock is not an hour off, and the time left to it is the time the server counts.
TEST(TimeManager, ShowsEachDateInItsOwnSeasonsOffset) {
    LocalizedStrings::Get().LoadLocalStringTable("en");
    // Central Europe's rule: forward at 01:00 UTC on March's last Sunday, back at 01:00 UTC on October's.
    const EnvironmentVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const struct {
        int utc;
        DateTime local;
        int offset;
    } cases[] = {
        {1'800'068'400, {2027, 1, 16, 4, 0, 0}, 3600},    {1'806'195'599, {2027, 3, 28, 1, 59, 59}, 3600},
        {1'806'195'600, {2027, 3, 28, 3, 0, 0}, 7200},    {1'814'436'000, {2027, 7, 1, 12, 0, 0}, 7200},
        {1'824'944'399, {2027, 10, 31, 2, 59, 59}, 7200}, {1'824'944'400, {2027, 10, 31, 2, 0, 0}, 3600},
    };
    for (const auto& [utc, local, offset] : cases) {
        SCOPED_TRACE(utc);
        EXPECT_EQ(TimeManager::CalcTimeDifference(utc), local);
        EXPECT_EQ(TimeManager::CalcTimeDifference(TimeManager::ConvertToDateTime(utc)), local);
        EXPECT_EQ(TimeManager::UtcToAppTime(utc), utc + offset);
        // Back to the server's time, by which the time left is counted; the hour that autumn repeats is read as its
        // later run.
        EXPECT_EQ(TimeManager::LocalToUtc(local), utc == 1'824'944'399 ? utc + 3600 : utc);
    }
    EXPECT_EQ(TimeUtil::GetUntilTimeString(TimeManager::CalcTimeDifference(1'814'436'000)),
              "Until 2027/07/01 12:00(CET)");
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
