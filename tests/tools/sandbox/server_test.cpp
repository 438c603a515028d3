/*
 * Checks the sandbox server as a whole: how it treats malformed and oversized requests, how it
 * keeps its log bounded, how it stays responsive under crowds of connections, and what its control
 * commands do. Most tests send requests through the shared fixture's `server`; those about raw
 * HTTP heads and crowds open sockets themselves, to send incomplete or invalid bytes. Refusals
 * come in two forms, a code in the "res" member of an answer or an HTTP status, and the tests tell
 * them apart. The crowd tests depend on timing: their sleeps and connection counts are set against
 * the server's own limits and belong together.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/codec/obfuscated_text.h"
#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "tools/sandbox/sandbox_test.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zip.h>

namespace drevan::sandbox {
namespace {

using testing::HasSubstr;

class SandboxServer : public SandboxTest {
protected:
    // Downloads the asset list, unpacks its one needed entry in memory, decodes it and returns the
    // list of archives. Nothing is kept between calls, so a test can call it again to see a
    // change.
    Json Manifest() {
        const std::string bytes = server.Get("assets/Android/manifest/assetlist?datetime=1").body;
        // The 0 leaves the buffer with `bytes`, which must therefore outlive the archive opened on
        // it.
        zip_t* zip = zip_open_from_source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), 0, nullptr);
        zip_stat_t entry;
        zip_stat(zip, "assetlist.bytes", 0, &entry);
        std::string container(entry.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, entry.index, 0);
        zip_fread(file, container.data(), container.size());
        zip_fclose(file);
        // The archive was only read, so it is discarded and not closed with a write; this frees
        // its source as well.
        zip_discard(zip);
        return Json::parse(ObfuscatedText::Decode(container)).at("m_ABData");
    }
};

TEST_F(SandboxServer, AMalformedRequestGetsACode) {
    SignIn();
    const std::string good = Form();
    // Cuts the form just before its postHash field, which leaves the other fields intact but
    // without their hash.
    const std::string unhashed = good.substr(0, good.find("&postHash"));
    const std::string bodies[] = {
        "",
        "words",
        unhashed,
        good + "&extra=",
        good + "&" + good,
        "userId=12&" + good.substr(good.find("postHash")),
        Form({{"userId", "twelve"}}),
        Form({{"accessKey", nullptr}}),
    };
    for (const std::string& body : bodies) {
        EXPECT_EQ(Read(server.Post("player/getdata", body)).at("res"), "5") << body;
    }
    // An unknown path is an HTTP 404, while a bad body on a known path is answered with a code in
    // the body.
    EXPECT_EQ(server.Post("player/nothing", good).status, 404);
    // The other side of the bound: a field of 100,000 bytes is accepted, and the path matches
    // whatever its letter case.
    Ok("Player/GetData", {{"padding", std::string(100'000, 'x')}});
}

TEST_F(SandboxServer, WhatIsTooLongOrTooDeepIsRefusedAndTheServerLivesOn) {
    SignIn();
    // The brackets balance, so this is well-formed JSON and its depth is the only ground for
    // refusing it. A parser that recursed once per level could run out of stack here.
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    Json wrongDecks = Json::array();
    for (int no = 1; no <= 10; ++no) {
        // Ten decks with the right numbers, each number written as a string, so the wrong type is
        // what gets refused.
        wrongDecks.push_back({{"deckNo", std::to_string(no)}, {"unitsNo", Json::object()}});
    }
    const struct {
        const char* path;
        Json fields;
    } cases[] = {
        {"laboratory/research", {{"materials", deep}}},
        {"player/savedeck", {{"currentDeckNo", 1}, {"decksJson", deep}}},
        {"mix/powerup/spendmaterial", {{"baseUnitNo", 1}, {"materialsJson", deep}}},
        {"player/savedeck/areafight", {{"currentDeckNo", 1}, {"decksJson", deep}}},
        {"player/savedeck", {{"currentDeckNo", 1}, {"decksJson", wrongDecks.dump()}}},
        {"player/getdata", {{"padding", std::string((1 << 20) + 1, 'x')}}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Code(each.path, each.fields), 5) << each.path << " " << each.fields.dump().substr(0, 80);
    }
    // Nine megabytes exceed what the single field above tests: here the body as a whole is too
    // long, and the client must still get a readable answer.
    const auto tooLong = server.Post("player/getdata", Form() + "&padding=" + std::string(9 << 20, 'x'));
    EXPECT_EQ(Read(tooLong).at("res"), "5");
    // A crash in an earlier case would show here, since this call needs a live server.
    Ok("player/getdata");
}

TEST_F(SandboxServer, ANumberOutOfRangeIsMalformedWhereverItIsRead) {
    SignIn();
    const Json before = Ok("player/getdata");
    const std::string base = before.at("units").back().at("no").dump();
    // Builds the ten decks as text, so that the serial reaches the server exactly as spelled here.
    // decks("7") starts with [{"deckNo":1,"unitsNo":{"position1":7}} and has nine more after it;
    // the doubled braces in the format are literal braces.
    const auto decks = [](const char* serial) {
        std::string text = "[";
        for (int no = 1; no <= 10; ++no) {
            text += fmt::format(R"({}{{"deckNo":{},"unitsNo":{{"position1":{}}}}})", no > 1 ? "," : "", no, serial);
        }
        return text + "]";
    };
    // The values sit just past a type's range or far beyond it: 3000000000 is over the 32-bit
    // signed maximum of 2147483647, 9223372036854775808 is one more than the 64-bit signed
    // maximum, and 18446744073709551615 would turn into -1 if forced into a signed 64-bit integer.
    // 4294967297 is 2^32 + 1, so keeping its low 32 bits gives 1.
    const struct {
        const char* path;
        Json fields;
    } cases[] = {
        // Fields, JSON text read into records, and JSON text read member by member.
        {"exchange/deal", {{"exchangeItemId", "1e300"}, {"exchangeItemNum", 1}}},
        {"exchange/deal", {{"exchangeItemId", "99999999999999999999"}, {"exchangeItemNum", 1}}},
        {"invasion/tutorial/finish", {{"descriptionIdsJson", "[1e300]"}}},
        {"invasion/tutorial/finish", {{"descriptionIdsJson", "[-1e999]"}}},
        {"invasion/tutorial/finish", {{"descriptionIdsJson", "[3000000000]"}}},
        {"mix/sellunit", {{"unitsNoJson", "[9223372036854775808]"}}},
        {"mix/sellunit", {{"unitsNoJson", "[1e19]"}}},
        {"player/savedeck", {{"currentDeckNo", 1}, {"decksJson", decks("1e300")}}},
        {"player/savedeck", {{"currentDeckNo", 1}, {"decksJson", decks("18446744073709551615")}}},
        {"mix/powerup/spendmaterial", {{"baseUnitNo", base}, {"materialsJson", R"([{"itemId":1e300,"amount":1}])"}}},
        // Once read as 1.
        {"mix/powerup/spendmaterial",
         {{"baseUnitNo", base}, {"materialsJson", R"([{"itemId":6002,"amount":4294967297}])"}}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Code(each.path, each.fields), 5) << each.path << " " << each.fields.dump();
    }
    // The codes alone do not show that nothing was applied, so items and decks are compared with
    // the state read before the first case.
    const Json after = Ok("player/getdata");
    EXPECT_EQ(after.at("items"), before.at("items"));
    EXPECT_EQ(after.at("decks"), before.at("decks"));
}

/// A sandbox whose error stream is a file, as `./play` gives it, here filled to `before` bytes first.
class SandboxLog : public testing::Test {
protected:
    std::unique_ptr<SandboxProcess> StartLoggingTo(const std::filesystem::path& file, std::size_t before = 0) {
        // The file has to exist before open(), which is called without O_CREAT.
        WriteFileAtomic(file, std::string(before, '.'));
        // With O_APPEND each write goes to the current end of the file, so the log follows the
        // filler and also continues properly after the file is cut short.
        const int log = open(file.c_str(), O_WRONLY | O_APPEND);
        // The server process inherits descriptor 2 from this one, so stderr is pointed at the log
        // only while the server starts. The copy in `kept` brings the test's own stderr back
        // afterwards.
        const int kept = dup(STDERR_FILENO);
        dup2(log, STDERR_FILENO);
        auto server = std::make_unique<SandboxProcess>(_data.path() / "server", 1, std::filesystem::path(),
                                                       std::vector<std::string>{"--verbose"});
        dup2(kept, STDERR_FILENO);
        close(kept);
        // Only this process's descriptor is closed; the server keeps its inherited one and goes on
        // writing to the same file.
        close(log);
        return server;
    }

    // Holds both the server's data and the log. As a member of the fixture it outlives the server,
    // which is a local of the test body.
    TemporaryDirectory _data;
};

TEST_F(SandboxLog, NoRequestWritesMoreThanALineOfBoundedLength) {
    const auto log = _data.path() / "log.txt";
    auto server = StartLoggingTo(log);
    // The long part is the path here and a field's name in the next request, two texts that a log
    // line might repeat.
    server->Post(std::string(60'000, 'p'), "");
    server->Post("player/getdata", std::string(600'000, 'k') + "=1");
    server->Post("login/startup", "");
    // The server is ended before the log is read, so that no line is still to come.
    server.reset();
    const std::string text = ReadFile(log);
    // The requests carried some 660,000 bytes, so a log that repeated either of them would be far
    // over this bound.
    EXPECT_LT(text.size(), 2'000u) << text.substr(0, 400);
    EXPECT_THAT(text, HasSubstr("(60000 bytes)"));
    EXPECT_THAT(text, HasSubstr("login/startup=5"));
}

TEST_F(SandboxLog, ALogPastItsBoundStartsAgainWithTheOldOneBesideIt) {
    const auto log = _data.path() / "log.txt";
    // 8 << 20 is 8,388,608 bytes, so the log starts out full and the server's first lines take it
    // past the bound.
    auto server = StartLoggingTo(log, 8 << 20);
    const std::string path = "no/such/" + std::string(200, 'p');
    // Stops as soon as the file shrinks, which shows that the log has started again; the limit of
    // 400 requests keeps a server that never does so from looping here for ever.
    for (int i = 0; i < 400 && std::filesystem::file_size(log) >= (8u << 20); ++i) {
        server->Post(path, "");
    }
    server->Post("login/startup", "");
    server.reset();
    EXPECT_LT(std::filesystem::file_size(log), 1u << 20);
    EXPECT_THAT(ReadFile(log), HasSubstr("the log passed 8 MB, and what it held is in log.txt.old"));
    EXPECT_THAT(ReadFile(log), HasSubstr("login/startup=5"));
    // The old file has at least the 8 MB of filler, so its contents were kept and not cut.
    EXPECT_GE(std::filesystem::file_size(log.string() + ".old"), 8u << 20);
}

/// What the server says before it closes the connection.
std::string ReadToEnd(int connection) {
    std::string text;
    char buffer[512];
    // recv gives 0 when the server closes and -1 on an error, and both end the loop. While the
    // connection stays open and silent this blocks, so it suits only connections that the server
    // will close.
    for (ssize_t length; (length = recv(connection, buffer, sizeof buffer, 0)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(length));
    }
    return text;
}

/// The status that the sandbox gives a request written out byte for byte.
std::string StatusOf(const std::string& url, const std::string& request) {
    const int connection = Connect(url);
    // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE would
    // kill the test program.
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    const std::string answer = ReadToEnd(connection);
    close(connection);
    // With no line end in the answer, find gives npos and the whole text is returned; a connection
    // closed without a word gives "".
    return answer.substr(0, answer.find("\r\n"));
}

TEST_F(SandboxServer, AMalformedHeadGetsItsStatus) {
    // "Connection: close" matters for the request that succeeds: StatusOf reads until the server
    // closes, and would otherwise wait on a connection kept alive.
    const std::string start = "POST /login/startup HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    // Two Content-Length headers that disagree are refused in either order and in any letter case,
    // because two readers could find different ends of the body. Two that agree are harmless and
    // pass. The length of 99999999999 is refused from the head alone, as no body is ever sent.
    const struct {
        std::string request;
        const char* status;
    } cases[] = {
        {"POST login/startup HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {start + "No colon here\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {start + "Content-Length: ten\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {start + "Content-Length: 0\r\nContent-Length: 50\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {start + "Content-Length: 50\r\ncontent-length: 0\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {start + "Content-Length: 0\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 200 OK"},
        {start + "Transfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 501 Not Implemented"},
        {start + "Content-Length: 99999999999\r\n\r\n", "HTTP/1.1 413 Payload Too Large"},
        {"PUT /login/startup HTTP/1.1\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(StatusOf(server.url(), each.request), each.status) << each.request;
    }
}

/// It times a player's calls while others hold the sandbox up, so it runs alone.
class TimedSandboxServer : public SandboxServer {};

/// The longest that a player's one call may wait while a crowd holds the sandbox up: where the crowd held it up, a
/// call waited 10 s or failed. The sanitizers slow a call some ten times, and there a busy machine's longest call took
/// 1.4 s, so under them the bound only catches a sandbox that stalls.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DREVAN_SANITIZED_BUILD
#endif
#endif
#if defined(DREVAN_SANITIZED_BUILD)
constexpr auto kLongestPlayerCall = std::chrono::seconds(5);
#else
constexpr auto kLongestPlayerCall = std::chrono::seconds(2);
#endif

TEST_F(TimedSandboxServer, SlowAndIdleClientsHoldUpNobody) {
    const std::string head = "POST /login/startup HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n";
    // The first call reads the tables, which takes a while under the sanitizers.
    Ok("login/startup");
    std::vector<int> slow, idle;
    for (int i = 0; i < 60; ++i) {
        slow.push_back(Connect(server.url()));
        // One byte is enough to count as a request begun, which is what sets the slow connections
        // apart from the idle ones.
        send(slow.back(), head.data(), 1, MSG_NOSIGNAL);
    }
    // Those have begun their requests by the time the idle ones come.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < 700; ++i) {
        idle.push_back(Connect(server.url()));
    }
    // A byte of each slow one's head a second, more than long enough to keep a per-read time-out from firing.
    const auto start = std::chrono::steady_clock::now();
    // Byte 0 went out on connecting, so this starts at 1. A pass takes at least 900 ms, which
    // allows at most eight in 7 s: each slow client has then sent nine of the head's 68 bytes and
    // its request is still unfinished.
    for (std::size_t sent = 1; std::chrono::steady_clock::now() - start < std::chrono::seconds(7); ++sent) {
        for (const int connection : slow) {
            send(connection, &head[sent % head.size()], 1, MSG_NOSIGNAL);
        }
        // Only the call is timed, not the trickle before it or the pause after it.
        const auto asked = std::chrono::steady_clock::now();
        Ok("login/startup");
        EXPECT_LT(std::chrono::steady_clock::now() - asked, kLongestPlayerCall) << sent;
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
    }
    // By now the server has given up on every one of them, and told the slow ones why.
    for (const int connection : slow) {
        EXPECT_THAT(ReadToEnd(connection), testing::StartsWith("HTTP/1.1 408 "));
        close(connection);
    }
    for (const int connection : idle) {
        // An idle client never began a request, so its connection is closed without any answer,
        // where a slow one gets a 408.
        EXPECT_EQ(ReadToEnd(connection), "");
        close(connection);
    }

    // More connections than the sandbox holds, each with a request begun: once they have trickled for longer than a
    // player's request takes, room is made by closing the one begun first, and a newcomer is answered, not refused.
    std::vector<int> begun;
    for (int i = 0; i < 4200; ++i) {
        begun.push_back(Connect(server.url()));
        // ASSERT stops the test at once, since the later send and recv calls need a valid
        // descriptor.
        ASSERT_GE(begun.back(), 0) << i;
        send(begun.back(), "P", 1, MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    const auto asked = std::chrono::steady_clock::now();
    Ok("login/startup");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, kLongestPlayerCall);
    int turnedAway = 0;
    for (const int connection : begun) {
        char byte = 0;
        // MSG_DONTWAIT keeps this from blocking on connections that are still open and silent.
        // Only those that received some bytes are counted; a connection closed without a word
        // gives 0 and is not.
        turnedAway += recv(connection, &byte, 1, MSG_DONTWAIT) > 0 ? 1 : 0;
        close(connection);
    }
    // Shows that the crowd really was past the limit, and that whoever had to make room was told
    // so.
    EXPECT_GE(turnedAway, 1);
    Ok("login/startup");
}

/// A connection to the sandbox at `url` that is begun and not waited for: a crowd waiting in the system's queue
/// holds up no one but itself.
int ConnectWithoutWaiting(const std::string& url) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is whatever follows the last colon, so a URL ending in ":8080" gives 8080. The host
    // is not read; the address is always loopback.
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // On a non-blocking socket this returns before the connection is made, and poll later reports
    // what became of it.
    connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return connection;
}

/// Six thousand idle connections of one process, past what the sandbox holds, each opened again as soon as the
/// sandbox closes it: the newcomers that wait behind the full house, a player among them, are let in in turn.
TEST_F(TimedSandboxServer, AnIdleCrowdPastTheCapThatComesBackHoldsUpNoPlayer) {
    // The first call loads the tables, so it is made before any call is timed.
    Ok("login/startup");
    // The only state that both threads write or watch: `done` tells the crowd to stop, and
    // `reopened` counts its returns. The poll list belongs to the crowd's thread alone.
    std::atomic<bool> done = false;
    std::atomic<int> reopened = 0;
    std::thread crowd([&] {
        std::vector<pollfd> crowd(6000);
        for (pollfd& each : crowd) {
            each = {.fd = ConnectWithoutWaiting(server.url()), .events = POLLIN, .revents = 0};
        }
        while (!done) {
            // The 50 ms limit makes the loop look at `done` again even when no connection has any
            // news.
            poll(crowd.data(), crowd.size(), 50);
            for (pollfd& each : crowd) {
                char byte = 0;
                // A result of 0 or less means that the connection was closed or failed, so it is
                // replaced. If a byte was read, the server had something to say first; the
                // descriptor stays in the list and the close is seen on a later round.
                if (each.revents != 0 && recv(each.fd, &byte, 1, MSG_DONTWAIT) <= 0) {
                    close(each.fd);
                    each.fd = ConnectWithoutWaiting(server.url());
                    ++reopened;
                }
                each.revents = 0;
            }
        }
        for (const pollfd& each : crowd) {
            close(each.fd);
        }
    });
    // Long enough for the crowd to have filled the house and the queue behind it.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::vector<std::chrono::steady_clock::duration> waits;
    int failed = 0;
    // The body runs at least once, so `waits` is not empty when its maximum is taken. With a pause
    // of 300 ms after each call, there are at most about 17 calls in 5 s.
    for (const auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < std::chrono::seconds(5);) {
        const auto asked = std::chrono::steady_clock::now();
        // Post is used in place of Ok so that a failed call is counted with the others and the
        // loop goes on.
        const auto answer = server.Post("login/startup", Form(), {"X-App-Version: 1.0.0"});
        waits.push_back(std::chrono::steady_clock::now() - asked);
        failed += answer.whole && answer.status == 200 ? 0 : 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    done = true;
    // The thread uses locals of this test by reference, so it must have ended before they go out
    // of scope.
    crowd.join();
    const auto longest = std::chrono::duration_cast<std::chrono::milliseconds>(std::ranges::max(waits));
    std::cout << waits.size() << " calls, the longest " << longest.count() << " ms, " << failed
              << " failed; the crowd came back " << reopened.load() << " times\n";
    EXPECT_EQ(failed, 0);
    EXPECT_LT(longest, kLongestPlayerCall);
    // If nobody had to reconnect, the sandbox was never full and the waits above would prove
    // nothing.
    EXPECT_GT(reopened, 0);
}

class PlayersSandbox : public SandboxTest {
protected:
    // Starts the sandbox without its control path, as the tests of this fixture need.
    PlayersSandbox() : SandboxTest({}, {"--no-control"}) {}
};

TEST_F(PlayersSandbox, HasNoConsole) {
    const int before = Ok("login/startup").at("serverUtcTime");
    for (const char* command : {"clock +1d", "maintenance Closed", "help"}) {
        const auto answer = server.Post("control", command);
        EXPECT_EQ(answer.status, 404) << command;
        EXPECT_THAT(answer.body, testing::Not(HasSubstr("clock"))) << command;
    }
    // "clock +1d" would have moved the time by 86,400 s, so a difference under 60 shows that the
    // command was not carried out behind its 404.
    EXPECT_LT(Ok("login/startup").at("serverUtcTime").get<int>() - before, 60);
}

// Each order spoils one sign-up, and the same sign-up sent again tells whether the server had
// acted on the first. `whole` says whether a complete answer arrived, and `acts` whether the
// account was made all the same.
TEST_F(SandboxServer, FaultsHappenAsOftenAsOrderedAndOnlyLateOnesLetTheServerAct) {
    const struct {
        const char* order;
        bool whole;
        int status;
        bool acts;
    } cases[] = {
        {"fail login/signup 201", true, 200, false}, {"http login/signup 500", true, 500, false},
        {"drop /login/signup", false, 200, false},   {"garbage login/*", true, 200, false},
        {"lose login/signup", false, 200, true},     {"cut login/signup", false, 200, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.order);
        // Each case needs a token of its own, since a token used in an earlier case would be
        // refused whatever the fault did.
        const Json fields = {{"signUpToken", Ok("login/signup/createtoken").at("signUpToken")}, {"name", "Wren"}};
        server.Command(each.order);
        const auto answer = server.Post("login/signup", Form(fields));
        EXPECT_EQ(answer.whole, each.whole);
        EXPECT_EQ(answer.status, each.status);
        // The order is used up by now, so this call reaches the server normally. It gives 1 if the
        // spoiled call already spent the token and 0 if the token was still unused, as after
        // "drop".
        EXPECT_EQ(Code("login/signup", fields), each.acts ? 1 : 0);
    }

    // "x2" makes the fault last for two calls: the next line uses the first to read the message
    // and the one after it the second, so the Ok that follows would fail if the order lasted
    // longer.
    server.Command("fail login/startup 698 x2 Closed for now");
    EXPECT_EQ(Post("login/startup").at("info"), R"({"message":"Closed for now"})");
    EXPECT_EQ(Code("login/startup"), 698);
    // A null in the patch removes the member from the answer instead of setting it to null.
    server.Command(R"(patch login/startup {"updateNotice":null})");
    EXPECT_FALSE(Ok("login/startup").contains("updateNotice"));

    server.Command("down");
    EXPECT_FALSE(server.Get("info/terms").whole);
    server.Command("up");
    EXPECT_TRUE(server.Get("info/terms").whole);
}

TEST_F(SandboxServer, AStalledRequestHoldsUpNobodyElse) {
    server.Command("stall info/terms");
    // The stalled request blocks its caller, so it runs on a second thread while this one goes on
    // talking to the server.
    auto held = std::async(std::launch::async, [&] { return server.Get("info/terms"); });
    // The request must have reached the server before the next call, or that call would prove
    // nothing. Each turn of the loop is itself a request to the server, and the log is the only
    // sign that the stall has begun.
    while (!Contains(server.Command("log"), "stalled")) {
    }
    Ok("login/startup");
    server.Command("resume");
    EXPECT_THAT(held.get().body, HasSubstr("Terms"));
    // The held request appears twice, once when it stalled and once with its status of 200, and
    // the other player's call comes between them.
    server.Command("saw info/terms=stalled login/startup=0 info/terms=200");
    server.Command("count login/* 1");
    // Only one login/startup call was made and its result was 0, so asking for two calls or for a
    // result of 1 must fail; a check that passed whatever it was asked would be caught here.
    for (const char* wrong : {"saw login/startup login/startup", "saw login/startup=1", "count login/startup 2"}) {
        EXPECT_THROW(server.Command(wrong), std::runtime_error) << wrong;
    }

    // Going down breaks a held connection at once, and a resume then finds nothing to let go.
    server.Command("log clear");
    server.Command("stall info/terms");
    auto broken = std::async(std::launch::async, [&] { return server.Get("info/terms"); });
    while (!Contains(server.Command("log"), "stalled")) {
    }
    server.Command("down");
    EXPECT_FALSE(broken.get().whole);
    server.Command("resume");
    server.Command("up");
    server.Command("saw info/terms=stalled info/terms=dropped");
    EXPECT_TRUE(server.Get("info/terms").whole);
}

TEST_F(SandboxServer, ClockAndRevisionsMoveAndSurviveARestart) {
    server.Command("clock +1d");
    server.Command("revision master");
    server.Command("stop");
    server.Command("start");
    const auto answer = server.Post("login/startup", Form());
    // The day added by "clock +1d" is 86,400 s; the 600 s of tolerance cover the time that passes
    // while the test runs.
    EXPECT_NEAR(Read(answer).at("serverUtcTime"), SandboxProcess::kStartTime + 86'400, 600);
    EXPECT_EQ(answer.headers.at("masterversion"), "2");
    // Only the master revision was raised, so the asset revision must still be 1.
    EXPECT_EQ(answer.headers.at("assetversion"), "1");
}

TEST_F(SandboxServer, ServesArchivesAsTheManifestListsThem) {
    const Json listed = Manifest().at(0);
    const std::string name = listed.at("m_ABName");
    server.Command("corrupt " + name);
    // The damage applies to one download only, so the order matters: the first answer is damaged
    // and the second is whole.
    const std::string damaged = server.Get("assets/Android/" + name).body;
    const std::string sound = server.Get("assets/Android/" + name).body;
    EXPECT_EQ(sound.size(), listed.at("m_Size"));
    // With the size unchanged, a client can find the damage only by looking at the contents.
    EXPECT_EQ(damaged.size(), sound.size());
    EXPECT_NE(damaged, sound);

    server.Command("rehash " + name);
    Json changed = Manifest().at(0);
    EXPECT_NE(changed.at("m_Hash"), listed.at("m_Hash"));
    // Putting the old hash back and comparing the whole entry shows that nothing but the hash
    // changed.
    changed["m_Hash"] = listed.at("m_Hash");
    EXPECT_EQ(changed, listed);
}

TEST_F(SandboxServer, PagesFollowTheirParametersAndNothingElseCanBeReached) {
    // The text is chosen so that its Base64 form contains a "+", which form decoding would turn
    // into a space. The language comes last, so the right page appears only if the whole parameter
    // survives.
    const std::string packed = Base64Encode("a=>>>>>&language=ja");
    ASSERT_THAT(packed, HasSubstr("+"));
    EXPECT_THAT(server.Get("info/view/news/android?p=" + packed).body, HasSubstr("下波止場で灯りが消える"));
    for (const char* path :
         {"../tables/strings.json", "%2e%2e/tables/strings.json", "assets/Android/../resources", "en"}) {
        EXPECT_EQ(server.Get(path).status, 404) << path;
    }
    // Browsers add an Origin header to such posts, so this stands for a web page trying to reach
    // the console. It is refused with 403 although the command itself is valid.
    EXPECT_EQ(server.Post("control", "down", {"Origin: https://example.org"}).status, 403);
    for (const char* wrong :
         {"", "dance", "account emperor", "fail login/auth", "clock soon", "clock +1 +2", "expire"}) {
        EXPECT_THROW(server.Command(wrong), std::runtime_error) << wrong;
    }
}

} // namespace
} // namespace drevan::sandbox
