#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

constexpr int kDay = 86'400;

/// Whether a `releaseUtcTime` and `expireUtcTime` pair holds the moment.
bool Holds(const Json& period, int now) {
    return period.at("releaseUtcTime").get<int>() <= now && now <= period.at("expireUtcTime").get<int>();
}

class SandboxCalendar : public SandboxTest {};

// A player who starts long after the content was written meets every mode open, as one who started on its first day.
TEST_F(SandboxCalendar, EveryModeIsOpenToANewAccountYearsOn) {
    const int start = SandboxProcess::kStartTime;
    // Past the day the event gacha once closed on for good (2027-02-19), a year on, and a leap day's midnight in UTC+9.
    for (const int day : {start + 36 * kDay, start + 400 * kDay, 1'835'362'800}) {
        SCOPED_TRACE(day);
        server.Command("clock " + std::to_string(day));
        SignIn("new");
        const Json data = Ok("player/getdata");
        // The sandbox's clock goes on from the moment set as real seconds pass.
        const int now = data.at("serverUtcTime");
        ASSERT_GE(now, day);
        ASSERT_LT(now, day + 60);

        const auto& gachas = data.at("gachas");
        EXPECT_TRUE(std::ranges::any_of(gachas, [&](const Json& g) {
            return g.at("isNowEvent") == 1 && Holds(g, now);
        })) << "an event gacha";
        EXPECT_TRUE(std::ranges::all_of(gachas, [&](const Json& g) { return Holds(g, now); }));

        const Json invasion = Ok("invasion/info/get").at("invasionInfo");
        const Json& schedule = invasion.at("invasionSchedule").at(0);
        EXPECT_EQ(schedule.at("status"), 1) << "running";
        EXPECT_TRUE(Holds(schedule, now));
        EXPECT_LE(invasion.at("warStatus").at("warStatusReleaseUtcTime").get<int>(), now);
        EXPECT_GE(invasion.at("warStatus").at("warStatusExpireUtcTime").get<int>(), now);

        const Json& quests = invasion.at("quests").at("eventQuest");
        ASSERT_FALSE(quests.empty());
        for (const Json& group : quests) {
            for (const Json& quest : group.at("questDetails")) {
                EXPECT_TRUE(
                    std::ranges::any_of(quest.at("releaseTimeList"), [&](const Json& p) { return Holds(p, now); }))
                    << "event quest " << quest.at("questId");
            }
        }

        ASSERT_FALSE(invasion.at("raid").empty());
        for (const Json& raid : invasion.at("raid")) {
            EXPECT_TRUE(Holds(raid, now)) << "raid " << raid.at("raidId");
            EXPECT_FALSE(Ok("player/getraiddata", {{"raidId", raid.at("raidId")}}).at("raid").empty());
        }

        ASSERT_EQ(invasion.at("pvp").size(), 1u);
        const Json& season = invasion.at("pvp").at(0);
        EXPECT_TRUE(Holds(season, now));
        Ok("pvp/getdata", {{"invasionId", schedule.at("invasionId")}, {"pvpId", season.at("pvpId")}});

        ASSERT_EQ(invasion.at("areaFightQuests").size(), 1u);
        const Json& fight = invasion.at("areaFightQuests").at(0);
        EXPECT_TRUE(Holds(fight, now));
        const Json lobby = Ok("areafight/getdata/index/no_tutorial",
                              {{"invasionId", schedule.at("invasionId")}, {"areaFightId", fight.at("areaFightId")}});
        EXPECT_GE(lobby.at("phaseExpireUtcTime").get<int>(), now);
    }
}

} // namespace
} // namespace drevan::sandbox
