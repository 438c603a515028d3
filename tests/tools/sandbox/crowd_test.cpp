#include "tools/sandbox/sandbox_test.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include <fmt/format.h>

namespace drevan::sandbox {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 200;
constexpr int kInvasion = 3, kSeason = 1, kPvPWard = 12, kAreaFight = 3, kRaid = 701;
/// The longest that all but one in a hundred calls may wait, however many ask at once: a second for an optimised
/// sandbox, three for one built to be debugged. The sanitizers slow it some ten times (a median of 4.4 s and a p99 of
/// 10.3 s were measured alone on 15 cores), so there the bound only catches a sandbox that stalls.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DREVAN_CHECKED_BUILD
#endif
#endif
#if defined(DREVAN_CHECKED_BUILD)
constexpr auto kWorstWait = std::chrono::milliseconds(30000);
#elif !defined(__OPTIMIZE__)
constexpr auto kWorstWait = std::chrono::milliseconds(3000);
#else
constexpr auto kWorstWait = std::chrono::milliseconds(1000);
#endif

/// What a player calls when they open every mode's top, its matching and its ranking.
struct Visit {
    const char* path;
    Json fields;
};

const std::vector<Visit>& Visits() {
    static const std::vector<Visit> visits = {
        {"invasion/info/get", Json::object()},
        {"invasion/ranking", {{"invasionId", kInvasion}}},
        {"pvp/getdata", {{"invasionId", kInvasion}, {"pvpId", kSeason}}},
        {"pvp/matching", {{"invasionId", kInvasion}, {"pvpId", kSeason}, {"pvpBattleCategory", "1"}}},
        {"pvp/ranking", {{"invasionId", kInvasion}, {"pvpId", kSeason}, {"category", 0}}},
        {"pvp/ranking", {{"invasionId", kInvasion}, {"pvpId", kSeason}, {"category", 1}}},
        {"player/getraiddata", {{"raidId", kRaid}}},
        {"areafight/getdata/index/no_tutorial", {{"areaFightId", kAreaFight}}},
        {"areafight/matching", {{"invasionId", kInvasion}, {"areaFightId", kAreaFight}}},
        {"areafight/practicematching", {{"invasionId", kInvasion}, {"areaFightId", kAreaFight}, {"category", 2}}},
        {"areafight/ranking", {{"areaFightId", kAreaFight}, {"category", 0}}},
        {"areafight/ranking", {{"areaFightId", kAreaFight}, {"category", 1}}},
    };
    return visits;
}

/// Two hundred players of one city, each with a PvP standing and a record in the legion battle, who all open every
/// mode's lists at the same moment.
class TimedCrowd : public SandboxTest {
protected:
    void SetUp() override {
        for (int i = 0; i < kPlayers; ++i) {
            SignIn("new");
            Ok("pvp/savearea", {{"invasionId", kInvasion}, {"pvpId", kSeason}, {"areaNumber", kPvPWard}});
            server.Command("use " + identity.at("userId").dump());
            server.Command(fmt::format("area-fight-rate {}", 1000 + i * 37 % 500));
            players.push_back(identity);
        }
    }

    std::vector<Json> players;
};

TEST_F(TimedCrowd, EveryModesListsAnswerTwoHundredPlayersAtOnceAndNoneWaitsLong) {
    std::mutex mutex;
    std::vector<Clock::duration> waits;
    std::vector<std::string> failures;
    std::vector<std::thread> threads;
    for (const Json& who : players) {
        threads.emplace_back([&, who] {
            for (const Visit& visit : Visits()) {
                const auto sent = Clock::now();
                const SandboxProcess::Answer answer =
                    server.Post(visit.path, FormOf(who, visit.fields), {"X-App-Version: 1.0.0", "language: en"});
                const auto waited = Clock::now() - sent;
                std::string failure;
                try {
                    const std::string code = Read(answer).at("res");
                    failure = code == "0" ? "" : fmt::format("{} answered {}", visit.path, code);
                } catch (const std::exception& error) {
                    failure = fmt::format("{}: {}", visit.path, error.what());
                }
                const std::lock_guard lock(mutex);
                waits.push_back(waited);
                if (!failure.empty()) {
                    failures.push_back(failure);
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    EXPECT_TRUE(failures.empty()) << failures.size() << " calls failed, the first: " << failures.front();
    ASSERT_EQ(waits.size(), players.size() * Visits().size());
    std::ranges::sort(waits);
    const auto worst = waits[waits.size() * 99 / 100];
    const auto ms = [](Clock::duration time) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
    };
    EXPECT_LT(worst, kWorstWait) << "median " << ms(waits[waits.size() / 2]) << " ms, p99 " << ms(worst) << " ms";
    std::cout << "median " << ms(waits[waits.size() / 2]) << " ms, p99 " << ms(worst) << " ms\n";
}

} // namespace
} // namespace drevan::sandbox
