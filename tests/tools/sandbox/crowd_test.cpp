#include "tools/sandbox/sandbox_test.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace drevan::sandbox {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 200;
constexpr int kInvasion = 3, kSeason = 1, kPvPWard = 12, kAreaFight = 3, kRaid = 701;
/// The longest that all but one in a hundred calls may wait, however many ask at once: a second for an optimised
/// sandbox, three for one built to be debugged. The sanitizers slow it some ten times (a median of 4.4 s and a p99 of
/// 10.3 s were measured alone on 15 cores, 6.4 s and 19.2 s with the test on four cores beside 16 busy processes), so
/// there the bound only catches a sandbox that stalls.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DREVAN_CHECKED_BUILD
#endif
#endif
#if defined(DREVAN_CHECKED_BUILD)
constexpr auto kWorstWait = std::chrono::milliseconds(30000);
// The sanitizer keeps what is freed for a while, and a shadow of all that is held: 300 large bodies at once took it
// 420-480 MB past its size at rest, alone and on two cores beside 24 busy processes alike.
constexpr long kMostGrowthKilobytes = 1024 * 1024;
#elif !defined(__OPTIMIZE__)
constexpr auto kWorstWait = std::chrono::milliseconds(3000);
#else
constexpr auto kWorstWait = std::chrono::milliseconds(1000);
#endif
/// How many new players come at once, and the longest that one of their calls may wait: each of those calls writes,
/// and those run one at a time, so the bound is the client's, which gives up on a call after 30 s. The sanitizers
/// slow the sandbox some ten times, and there fewer come and the bound only catches a sandbox that stalls.
#if defined(DREVAN_CHECKED_BUILD)
constexpr int kNewPlayers = 100;
constexpr auto kLongestNewPlayerWait = std::chrono::seconds(120);
#else
constexpr int kNewPlayers = 500;
constexpr auto kLongestNewPlayerWait = std::chrono::seconds(30);
#endif
#if !defined(DREVAN_CHECKED_BUILD)
/// How much more than at rest the sandbox may hold under large bodies: their 64 MB, with what copies them on the way
/// to an endpoint.
constexpr long kMostGrowthKilobytes = 256 * 1024;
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

long Milliseconds(Clock::duration time) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
}

/// The sandbox that this test started: the one child of it by that name.
pid_t SandboxPid() {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string stat = TryReadFile(entry.path() / "stat").value_or("");
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos || stat.find("(drevan-sandbox)") == std::string::npos) {
            continue;
        }
        const std::vector<std::string> fields = SplitWords(stat.substr(close + 2), " ");
        if (fields.size() > 1 && std::stoi(fields[1]) == getpid()) {
            return std::stoi(entry.path().filename().string());
        }
    }
    return 0;
}

/// A figure of /proc/PID/status in kilobytes, such as "VmHWM", the most that it has held.
long StatusKilobytes(pid_t pid, std::string_view name) {
    for (const std::string& line : SplitWords(ReadFile(fmt::format("/proc/{}/status", pid)), "\n")) {
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
            return std::stol(line.substr(name.size() + 1));
        }
    }
    return 0;
}

/// Many players at once, and a process that would hold the doors.
class TimedCrowd : public SandboxTest {
protected:
    /// Two hundred players of one city, each with a PvP standing and a record in the legion battle.
    void SignInPlayers() {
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
    SignInPlayers();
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

/// Players who all start at once, each making `calls` calls of the title in turn, each call on a new connection: how
/// long they waited, and what failed.
struct Rush {
    std::vector<Clock::duration> waits;
    std::vector<std::string> failures;

    std::string Figures() {
        std::ranges::sort(waits);
        return fmt::format("{} calls, median {} ms, p99 {} ms, {} failed", waits.size(),
                           Milliseconds(waits[waits.size() / 2]), Milliseconds(waits[waits.size() * 99 / 100]),
                           failures.size());
    }
};

Rush RushTheTitle(const SandboxProcess& server, const std::string& form, int players, int calls) {
    Rush rush;
    std::mutex mutex;
    std::vector<std::thread> threads;
    for (int i = 0; i < players; ++i) {
        threads.emplace_back([&] {
            for (int call = 0; call < calls; ++call) {
                const auto sent = Clock::now();
                const auto answer = server.Post("login/startup", form, {"X-App-Version: 1.0.0", "language: en"});
                const auto waited = Clock::now() - sent;
                const std::lock_guard lock(mutex);
                rush.waits.push_back(waited);
                if (!answer.whole || answer.status != 200) {
                    rush.failures.push_back(fmt::format("{} {}", answer.status, answer.body.substr(0, 80)));
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return rush;
}

TEST_F(TimedCrowd, FiveHundredPlayersAtOnceWaitTheirTurnAndNoneIsRefused) {
    Ok("login/startup");
    Rush rush = RushTheTitle(server, FormOf(Json::object(), Json::object()), 500, 6);
    const std::string figures = rush.Figures();
    std::cout << figures << "\n";
    EXPECT_TRUE(rush.failures.empty()) << figures << "; the first: " << rush.failures.front();
    EXPECT_LT(rush.waits[rush.waits.size() * 99 / 100], 3 * kWorstWait) << figures;
}

/// How many accounts the sandbox holds, as the console's check of a number that none can be tells it.
int AccountsHeld(SandboxProcess& server) {
    try {
        server.Command("accounts -1");
    } catch (const std::exception& error) {
        const std::string what = error.what();
        const std::size_t figure = what.rfind("it holds ");
        return figure == std::string::npos ? -1 : std::stoi(what.substr(figure + 9));
    }
    return -1;
}

/// Players who all come at once as new ones do: each signs up from a device of its own, logs in, reads its data,
/// joins the PvP season and reads its top. Every call is answered and every account is kept, the calls waiting their
/// turn. `DREVAN_CROWD_PLAYERS` sets another number than `kNewPlayers`, as 1,000 by hand.
TEST_F(TimedCrowd, NewPlayersWhoAllComeAtOnceAreAllKept) {
    server.Command("signup new");
    Ok("login/startup");
    const int before = AccountsHeld(server);
    const char* asked = std::getenv("DREVAN_CROWD_PLAYERS");
    const int count = asked ? std::stoi(asked) : kNewPlayers;
    const std::vector<std::string> headers = {"X-App-Version: 1.0.0", "language: en"};
    const Json season = {{"invasionId", kInvasion}, {"pvpId", kSeason}};
    std::mutex mutex;
    Rush rush;
    std::vector<Json> made(static_cast<std::size_t>(count));
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            Json who = Json::object();
            const auto call = [&](const std::string& path, Json fields) -> std::optional<Json> {
                const auto sent = Clock::now();
                const auto answer = server.Post(path, FormOf(who, fields), headers);
                const auto waited = Clock::now() - sent;
                std::optional<Json> read;
                std::string failure;
                try {
                    read = Read(answer);
                    failure = read->at("res") == "0" ? "" : fmt::format("{} answered {}", path, read->dump());
                } catch (const std::exception& error) {
                    failure = fmt::format("{}: {}", path, error.what());
                }
                const std::lock_guard lock(mutex);
                rush.waits.push_back(waited);
                if (!failure.empty()) {
                    rush.failures.push_back(failure.substr(0, 160));
                    read.reset();
                }
                return read;
            };
            const auto token = call("login/signup/createtoken", Json::object());
            const auto signedUp = token ? call("login/signup", {{"signUpToken", token->at("signUpToken")},
                                                                {"name", fmt::format("P{}", i)},
                                                                {"consumeId", fmt::format("device-{}", i)}})
                                        : std::nullopt;
            if (!signedUp) {
                return;
            }
            const Json uuid = signedUp->at("uuid");
            const auto login = call("login/auth", {{"uuid", uuid}});
            if (!login) {
                return;
            }
            who = {{"userId", login->at("userId")}, {"accessKey", login->at("accessKey")}, {"uuid", uuid}};
            Json joined = season;
            joined["areaNumber"] = kPvPWard;
            if (call("player/getdata", Json::object()) && call("pvp/savearea", joined) && call("pvp/getdata", season)) {
                made[static_cast<std::size_t>(i)] = {{"uuid", uuid}, {"name", fmt::format("P{}", i)}};
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const long took = Milliseconds(Clock::now() - start);
    const std::string figures = rush.Figures();
    std::cout << count << " players in " << took << " ms: " << figures << "\n";
    ASSERT_TRUE(rush.failures.empty()) << figures << "; the first: " << rush.failures.front();
    EXPECT_LT(rush.waits.back(), kLongestNewPlayerWait) << figures;

    // After a crash, each of them is there as it was left.
    server.Command("stop");
    server.Command("start");
    // None made twice: the rivals that the first visits of the season draw come on top.
    EXPECT_LE(AccountsHeld(server) - before - count, 4);
    for (const Json& player : made) {
        ASSERT_EQ(LogIn(player.at("uuid")), 0) << player.dump();
        EXPECT_EQ(Ok("player/getdata").at("player").at("name"), player.at("name"));
        EXPECT_EQ(Ok("pvp/getdata", season).at("player").at("areaNumber"), kPvPWard);
    }
}

/// Six hundred sockets of one process, each sending a byte of a request every half second and connecting again
/// whenever the sandbox closes it, hold up none of a player's calls.
TEST_F(TimedCrowd, ASlowCrowdFromOneProcessHoldsUpNoPlayer) {
    Ok("login/startup");
    const std::string head = "POST /login/startup HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n";
    std::atomic<bool> done = false;
    std::atomic<int> reconnected = 0;
    std::thread crowd([&] {
        struct Slow {
            int socket = -1;
            std::size_t sent = 0;
            Clock::time_point next;
        };
        std::vector<Slow> sockets(600);
        std::vector<pollfd> polled(sockets.size());
        while (!done) {
            const auto now = Clock::now();
            for (std::size_t i = 0; i < sockets.size(); ++i) {
                Slow& slow = sockets[i];
                char buffer[512];
                // Whatever the sandbox answered, it then closed the connection: connect again at once.
                const bool closed = slow.socket < 0 || (polled[i].revents != 0 &&
                                                        recv(slow.socket, buffer, sizeof buffer, MSG_DONTWAIT) <= 0);
                if (closed ||
                    (now >= slow.next && send(slow.socket, &head[slow.sent++ % head.size()], 1, MSG_NOSIGNAL) < 0)) {
                    reconnected += slow.socket < 0 ? 0 : 1;
                    if (slow.socket >= 0) {
                        close(slow.socket);
                    }
                    slow = {Connect(server.url()), 0, now};
                } else if (now >= slow.next) {
                    slow.next = now + std::chrono::milliseconds(500);
                }
                polled[i] = {.fd = slow.socket, .events = POLLIN, .revents = 0};
            }
            poll(polled.data(), polled.size(), 50);
        }
        for (const Slow& slow : sockets) {
            close(slow.socket);
        }
    });
    // Longer than a request may take to arrive, so that the crowd is closed and comes back.
    std::vector<Clock::duration> waits;
    std::vector<std::string> failures;
    const std::string form = Form();
    for (const auto start = Clock::now(); Clock::now() - start < std::chrono::seconds(8);) {
        const auto asked = Clock::now();
        const auto answer = server.Post("login/startup", form, {"X-App-Version: 1.0.0", "language: en"});
        waits.push_back(Clock::now() - asked);
        if (!answer.whole || answer.status != 200) {
            failures.push_back(fmt::format("{} {}", answer.status, answer.body.substr(0, 80)));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    done = true;
    crowd.join();
    std::ranges::sort(waits);
    const std::string figures = fmt::format(
        "{} calls, median {} ms, longest {} ms, {} failed; the crowd connected again {} times", waits.size(),
        Milliseconds(waits[waits.size() / 2]), Milliseconds(waits.back()), failures.size(), reconnected.load());
    std::cout << figures << "\n";
    EXPECT_TRUE(failures.empty()) << figures << "; the first: " << failures.front();
    EXPECT_LT(waits.back(), kWorstWait) << figures;
    EXPECT_GT(reconnected, 0) << figures;
}

/// A player's calls every 0.2 s for `time`, each on a new connection: how long each waited, and those that failed.
Rush CallEvery200Milliseconds(const SandboxProcess& server, const std::string& form, std::chrono::seconds time) {
    Rush rush;
    for (const auto start = Clock::now(); Clock::now() - start < time;) {
        const auto asked = Clock::now();
        const auto answer = server.Post("login/startup", form, {"X-App-Version: 1.0.0", "language: en"});
        rush.waits.push_back(Clock::now() - asked);
        if (!answer.whole || answer.status != 200) {
            rush.failures.push_back(fmt::format("{} {}", answer.status, answer.body.substr(0, 80)));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return rush;
}

/// The largest archive that the sandbox serves, as its download's path.
std::string LargestArchive() {
    const std::filesystem::path archives = BuildInfo::PackedContentDirectory() / "archives";
    std::filesystem::path largest;
    std::uintmax_t most = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(archives)) {
        if (entry.path().extension() == ".zip" && entry.file_size() > most) {
            most = entry.file_size();
            largest = std::filesystem::relative(entry.path(), archives).replace_extension();
        }
    }
    return "/assets/android/" + largest.generic_string();
}

/// Sixty clients that each ask for the largest archive twenty times in one go and never read a byte of the answers
/// hold up none of a player's calls, and what waits for them stays within the bound.
TEST_F(TimedCrowd, ClientsThatNeverTakeTheirAnswersHoldUpNoPlayer) {
    Ok("login/startup");
    const pid_t sandbox = SandboxPid();
    ASSERT_NE(sandbox, 0);
    const long before = StatusKilobytes(sandbox, "VmRSS");
    const std::string ask = fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", LargestArchive());
    std::string asks;
    for (int i = 0; i < 20; ++i) {
        asks += ask;
    }
    std::vector<int> readers;
    for (int i = 0; i < 60; ++i) {
        readers.push_back(Connect(server.url()));
        ASSERT_EQ(send(readers.back(), asks.data(), asks.size(), MSG_NOSIGNAL), static_cast<ssize_t>(asks.size()));
    }
    Rush rush = CallEvery200Milliseconds(server, Form(), std::chrono::seconds(4));
    for (const int reader : readers) {
        close(reader);
    }
    const long most = StatusKilobytes(sandbox, "VmHWM");
    const std::string figures = rush.Figures();
    std::cout << figures << "; held " << before / 1024 << " MB before, at most " << most / 1024 << " MB\n";
    EXPECT_TRUE(rush.failures.empty()) << figures << "; the first: " << rush.failures.front();
    EXPECT_LT(rush.waits.back(), kWorstWait) << figures;
    EXPECT_LT(most - before, kMostGrowthKilobytes) << before << " kB before";
    Ok("login/startup");
}

/// Sixty-four requests that each promise a body of 1 MB and send half of it hold up none of a player's calls, which
/// are short.
TEST_F(TimedCrowd, BodiesThatStopHalfWayHoldUpNoPlayer) {
    Ok("login/startup");
    const std::size_t length = std::size_t{1} << 20;
    const std::string request =
        fmt::format("POST /login/startup HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", length) +
        std::string(length / 2, 'x');
    std::vector<int> halves;
    for (int i = 0; i < 64; ++i) {
        halves.push_back(Connect(server.url()));
        ASSERT_EQ(send(halves.back(), request.data(), request.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(request.size()));
    }
    // Shorter than such a request may take to arrive, after which it would be turned away.
    Rush rush = CallEvery200Milliseconds(server, Form(), std::chrono::seconds(3));
    for (const int half : halves) {
        close(half);
    }
    const std::string figures = rush.Figures();
    std::cout << figures << "\n";
    EXPECT_TRUE(rush.failures.empty()) << figures << "; the first: " << rush.failures.front();
    EXPECT_LT(rush.waits.back(), kWorstWait) << figures;
}

/// How many of `count` connections at once, each sending a body of `length` bytes to an endpoint, are answered 200.
int AnsweredOfLargeBodies(const SandboxProcess& server, std::size_t length, int count) {
    const std::string body(length, 'x');
    const std::string head =
        fmt::format("POST /player/getdata HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", length);
    std::atomic<int> answered = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&] {
            const int connection = Connect(server.url());
            // As long as the client waits for an answer: on a busy machine the last of 300 long bodies, answered
            // one after another, waits longer than the 10 s of a test's connection.
            const timeval wait = {.tv_sec = 30, .tv_usec = 0};
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            if (send(connection, head.data(), head.size(), MSG_NOSIGNAL) > 0 &&
                send(connection, body.data(), body.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(body.size())) {
                char status[16] = {};
                answered +=
                    recv(connection, status, 12, MSG_WAITALL) == 12 && std::string_view(status, 12) == "HTTP/1.1 200";
            }
            close(connection);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return answered;
}

/// Three hundred bodies of 16,000,000 bytes at once, past the longest that is kept, and as many of the longest that
/// is, leave the sandbox within a bound of what it held before.
TEST_F(TimedCrowd, ThreeHundredLargeBodiesAtOnceStayWithinTheBound) {
    Ok("login/startup");
    const pid_t sandbox = SandboxPid();
    ASSERT_NE(sandbox, 0);
    const long before = StatusKilobytes(sandbox, "VmRSS");
    for (const std::size_t length : {std::size_t{16'000'000}, std::size_t{1} << 20}) {
        EXPECT_EQ(AnsweredOfLargeBodies(server, length, 300), 300) << length;
    }
    const long most = StatusKilobytes(sandbox, "VmHWM");
    std::cout << "held " << before / 1024 << " MB before, at most " << most / 1024 << " MB\n";
    EXPECT_LT(most - before, kMostGrowthKilobytes) << before << " kB before";
    Ok("login/startup");
}

/// The status line that the sandbox answers on `connection` with, once it does.
std::string StatusLine(int connection) {
    char status[12] = {};
    const auto got = recv(connection, status, sizeof status, MSG_WAITALL);
    return std::string(status, got > 0 ? static_cast<std::size_t>(got) : 0);
}

/// A body that keeps coming is answered however long it takes, and one that stops is let go. A client on a busy
/// machine sends in bursts, each read whole before the next comes: where a request had 5 s from its first byte, the
/// 16 MB bodies of 300 at once were turned away, with nothing waiting to be read, on two busy cores under the
/// sanitizers.
TEST_F(TimedCrowd, ABodyThatKeepsComingIsAnsweredHoweverLongItTakesAndOneThatStopsIsNot) {
    Ok("login/startup");
    constexpr std::size_t kLength = 8 << 20, kPiece = 64 << 10;
    const std::string head =
        fmt::format("POST /player/getdata HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", kLength);
    const std::string piece(kPiece, 'x');
    const int stops = Connect(server.url());
    ASSERT_GT(send(stops, head.data(), head.size(), MSG_NOSIGNAL), 0);
    ASSERT_EQ(send(stops, piece.data(), piece.size(), MSG_NOSIGNAL), static_cast<ssize_t>(kPiece));
    const int steady = Connect(server.url());
    ASSERT_GT(send(steady, head.data(), head.size(), MSG_NOSIGNAL), 0);
    const auto start = Clock::now();
    for (std::size_t sent = 0; sent < kLength; sent += kPiece) {
        ASSERT_EQ(send(steady, piece.data(), piece.size(), MSG_NOSIGNAL), static_cast<ssize_t>(kPiece)) << sent;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Longer than a request had, however fast the machine.
    EXPECT_GT(Clock::now() - start, std::chrono::seconds(6));
    EXPECT_EQ(StatusLine(steady), "HTTP/1.1 200");
    EXPECT_EQ(StatusLine(stops), "HTTP/1.1 408");
    close(steady);
    close(stops);
}

/// The sandbox's polling thread, and the threads that this one starts, on one core with three threads that never
/// yield it, as on a machine many times busier than it has cores, until this ends.
class BusyCore {
public:
    explicit BusyCore(pid_t sandbox) {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        sched_getaffinity(0, sizeof allowed, &allowed);
        _mine = allowed;
        int core = 0;
        while (!CPU_ISSET(core, &allowed)) {
            ++core;
        }
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        // The process's first thread is the one that polls.
        sched_getaffinity(sandbox, sizeof _before, &_before);
        _sandbox = sched_setaffinity(sandbox, sizeof one, &one) == 0 ? sandbox : 0;
        sched_setaffinity(0, sizeof one, &one);
        for (int i = 0; i < 3; ++i) {
            _spinners.emplace_back([this, one] {
                pthread_setaffinity_np(pthread_self(), sizeof one, &one);
                while (!_done) {
                }
            });
        }
    }
    BusyCore(const BusyCore&) = delete;
    BusyCore& operator=(const BusyCore&) = delete;
    ~BusyCore() {
        _done = true;
        for (std::thread& spinner : _spinners) {
            spinner.join();
        }
        if (_sandbox != 0) {
            sched_setaffinity(_sandbox, sizeof _before, &_before);
        }
        sched_setaffinity(0, sizeof _mine, &_mine);
    }

    bool pinned() const { return _sandbox != 0; }

private:
    pid_t _sandbox = 0;
    cpu_set_t _before{};
    cpu_set_t _mine{};
    std::atomic<bool> _done = false;
    std::vector<std::thread> _spinners;
};

/// A connection whose request waits unread while a busy sandbox reads others is not taken for one that sends
/// nothing: where it was closed as idle a second after it was taken, 35 to 43 of 300 were reset on a busy core.
TEST_F(TimedCrowd, LargeBodiesOnABusyCoreAreAllAnswered) {
    Ok("login/startup");
    const pid_t sandbox = SandboxPid();
    ASSERT_NE(sandbox, 0);
    const BusyCore busy(sandbox);
    ASSERT_TRUE(busy.pinned());
    const auto start = Clock::now();
    EXPECT_EQ(AnsweredOfLargeBodies(server, 16'000'000, 300), 300);
    std::cout << "answered in " << Milliseconds(Clock::now() - start) << " ms\n";
    Ok("login/startup");
}

} // namespace
} // namespace drevan::sandbox
