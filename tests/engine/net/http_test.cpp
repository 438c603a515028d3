/*
 * Drives the HTTP client against a real httplib server that runs on a thread of the test process.
 * A test registers handlers, sends requests to the listener's address and steps the engine,
 * because a transfer is reported done only in a step, even when it was already answered or
 * refused. Fetch expects one step to be enough, so transfers that stall are sent with Http::Send
 * instead.
 */
#include "engine/net/http.h"

#include "engine/scene/engine.h"

#include <future>
#include <gmock/gmock.h>
#include <httplib.h>

namespace drevan {
namespace {

using httplib::Request;
using httplib::Response;

/// Runs a server on a free loopback port for as long as it lives.
class Listener {
public:
    explicit Listener(httplib::Server& server) : _server(server), _port(server.bind_to_any_port("127.0.0.1")) {
        // A test could otherwise end before the server began to accept; a stop() that early has no
        // effect, and join() would wait for ever.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~Listener() {
        _server.stop();
        _thread.join();
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(_port); }

private:
    httplib::Server& _server;
    int _port;
    // Declared last, so that the port is already bound when the thread starts to listen.
    std::thread _thread{[this] { _server.listen_after_bind(); }};
};

class HttpTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so handlers waiting on _released wake
    // first. Otherwise the listener's destructor would wait for a connection that never finishes.
    ~HttpTest() override { _testEnded.set_value(); }

    std::string Url(const std::string& path) const { return "http://" + listener.address() + path; }

    std::shared_ptr<HttpTransfer> Fetch(HttpRequest request) {
        auto transfer = Http::Send(std::move(request));
        EXPECT_FALSE(transfer->done());
        engine.Step();
        EXPECT_TRUE(transfer->done());
        return transfer;
    }

    /// Promises 10 bytes, sends 4, and then hangs up or stalls.
    void ServeInPart(const std::string& path, bool stall) {
        server.Get(path, [this, stall](const Request&, Response& response) {
            response.set_content_provider(10, "text/plain", [this, stall](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                if (stall) {
                    _released.wait();
                }
                // False tells httplib to give the answer up, so the client sees the connection
                // close 6 bytes short of the promised 10.
                return false;
            });
        });
    }

private:
    std::promise<void> _testEnded;
    std::shared_future<void> _released = _testEnded.get_future();

protected:
    // Destroyed in reverse: first the engine, then the listener, which stops its thread, and only
    // then the server that the thread was using.
    httplib::Server server;
    Listener listener{server};
    Engine engine;
};

TEST_F(HttpTest, PostsAFormAndUpperCasesTheAnswersHeaders) {
    server.Post("/form", [](const Request& request, Response& response) {
        response.set_header("assetVersion", request.get_header_value("userId"));
        // The zero byte checks that a body is kept by its length: 4 + 1 + 3 bytes, the last three
        // being one character in UTF-8.
        response.set_content(request.get_param_value("a b") + '\0' + request.get_param_value("c"), "text/plain");
    });
    const auto transfer = Fetch(
        {.url = Url("/form"), .body = Http::EncodeForm({{"a b", "+/=&"}, {"c", "港"}}), .headers = {{"userId", "12"}}});
    ASSERT_EQ(transfer->error(), "");
    EXPECT_EQ(transfer->body(), std::string("+/=&") + '\0' + "港");
    EXPECT_EQ(transfer->headers().at("ASSETVERSION"), "12");
    EXPECT_EQ(transfer->headers().at("STATUS"), "HTTP/1.1 200 OK");
}

TEST_F(HttpTest, FollowsRedirectsToWebAddressesOnly) {
    server.Get("/go", [](const Request& request, Response& response) {
        response.set_redirect(request.get_param_value("to"));
    });
    server.Get("/end", [](const Request&, Response& response) { response.set_content("there", "text/plain"); });
    const auto followed = Fetch({.url = Url("/go?to=/end")});
    EXPECT_EQ(followed->body(), "there");
    // The headers are those of the last answer, without the redirect's.
    EXPECT_FALSE(followed->headers().contains("LOCATION"));
    EXPECT_TRUE(Fetch({.url = Url("/go?to=file:///etc/passwd")})->failed());
}

TEST_F(HttpTest, Failures) {
    server.Get("/ok", [](const Request&, Response& response) { response.set_content("12345", "text/plain"); });
    ServeInPart("/cut", false);
    const struct {
        HttpRequest request;
        // The code the server gave, or 0 if no answer came. A 200 can still fail: /cut ends early,
        // and 5 bytes are more than a maxBytes of 4 allows.
        int status;
    } cases[] = {
        {{.url = Url("/missing")}, 404},
        {{.url = Url("/cut")}, 200},
        {{.url = Url("/ok"), .maxBytes = 4}, 200},
        {{.url = Url("/ok"), .headers = {{"a", "b\r\nc: d"}}}, 0},
        {{.url = "http://127.0.0.1:1/"}, 0},
        {{.url = "file:///etc/passwd"}, 0},
        {{.url = ""}, 0},
    };
    for (const auto& [request, status] : cases) {
        const auto transfer = Fetch(request);
        EXPECT_TRUE(transfer->failed()) << request.url;
        EXPECT_EQ(transfer->status(), status) << request.url;
    }
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // Valid from a minute ago for an hour, and named after the address asked for, so that the
    // unknown issuer is what is left to object to.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer secure(certificate.get(), key.get());
    const Listener secureListener(secure);
    EXPECT_THAT(Fetch({.url = "https://" + secureListener.address()})->error(), testing::HasSubstr("certificate"));
}

TEST_F(HttpTest, AStalledTransferShowsProgressAndTimesOutWithTheFrames) {
    ServeInPart("/stall", true);
    Http::SetPatience(0.05);
    const auto limited = Http::Send({.url = Url("/stall"), .timeout = 1, .stallTimeout = 0});
    const auto watched = Http::Send({.url = Url("/stall"), .stallTimeout = 2});
    // Steps of no length let the first bytes arrive without using up either time limit. If watched
    // ends early the loop stops too, rather than spinning.
    while (!watched->done() && (watched->receivedBytes() == 0 || limited->receivedBytes() == 0)) {
        engine.Step(0);
    }
    EXPECT_FLOAT_EQ(watched->progress(), 0.4f);

    // At 60 frames a second, 55 frames fall short of limited's 1 second, 65 pass it, and 125 pass
    // the 2 seconds of watched.
    engine.StepFrames(55);
    EXPECT_EQ(Http::transfersInFlight(), 2);
    engine.StepFrames(10);
    EXPECT_TRUE(limited->timedOut());
    EXPECT_FALSE(watched->done());
    engine.StepFrames(60);
    EXPECT_TRUE(watched->timedOut() && watched->failed());
}

TEST_F(HttpTest, ARequestGoesOutBeforeTheNextFrame) {
    std::promise<void> asked;
    server.Get("/big", [&](const Request&, Response& response) {
        response.set_content(std::string(1 << 20, 'x'), "text/plain");
        asked.set_value();
    });
    const auto transfer = Http::Get(Url("/big"));
    ASSERT_EQ(asked.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(transfer->done());
    engine.Step();
    ASSERT_EQ(transfer->error(), "");
    EXPECT_EQ(transfer->body().size(), size_t{1} << 20);
    EXPECT_EQ(transfer->receivedBytes(), int64_t{1} << 20);
}

TEST_F(HttpTest, AnAnswerThatCameWellIsReadOffTheMainThreadBeforeItsTransferEnds) {
    server.Get("/ok", [](const Request&, Response& response) { response.set_content("12345", "text/plain"); });
    std::vector<std::string> read;
    std::thread::id reader;
    const auto reading = [&](std::string_view body) {
        // Written without a lock from another thread; the test looks only once Fetch has seen the
        // transfer done.
        reader = std::this_thread::get_id();
        read.emplace_back(body);
        if (body.empty()) {
            throw std::runtime_error("nothing to read");
        }
    };
    EXPECT_EQ(Fetch({.url = Url("/ok"), .whenReceived = reading})->error(), "");
    EXPECT_NE(reader, std::this_thread::get_id());
    EXPECT_TRUE(Fetch({.url = Url("/missing"), .whenReceived = reading})->failed());
    EXPECT_THAT(read, testing::ElementsAre("12345"));
    server.Get("/empty", [](const Request&, Response&) {});
    // The text of an exception thrown while reading becomes the transfer's error.
    EXPECT_EQ(Fetch({.url = Url("/empty"), .whenReceived = reading})->error(), "nothing to read");
}

TEST_F(HttpTest, AListenerMayCancelAndStartTransfers) {
    server.Get("/ok", [](const Request&, Response&) {});
    const auto first = Http::Get(Url("/ok"));
    const auto second = Http::Get(Url("/ok"));
    std::shared_ptr<HttpTransfer> third;
    first->Then([&] {
        second->Cancel();
        third = Http::Get(Url("/ok"));
    });
    // One frame ends first and runs its listener; the transfer started there needs another.
    engine.StepFrames(2);
    EXPECT_EQ(second->error(), "Cancelled");
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->done() && !third->failed());
}

TEST_F(HttpTest, APostNeverRidesOnAKeptConnection) {
    // The client's port tells connections apart: the same port twice means a kept connection.
    const auto tellPort = [](const Request& request, Response& response) {
        response.set_content(std::to_string(request.remote_port), "text/plain");
    };
    server.Get("/port", tellPort).Post("/port", tellPort);
    const std::string kept = Fetch({.url = Url("/port")})->body();
    EXPECT_EQ(Fetch({.url = Url("/port")})->body(), kept);
    EXPECT_NE(Fetch({.url = Url("/port"), .body = "a=1"})->body(), kept);
}

} // namespace
} // namespace drevan
