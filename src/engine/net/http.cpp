#include "engine/net/http.h"

#include "engine/core/clock.h"
#include "engine/core/encoding.h"
#include "engine/core/heap.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/net/http_exchange.h"

#include <algorithm>
#include <chrono>
#include <curl/curl.h>
#include <mutex>
#include <thread>
#include <vector>

namespace drevan::Http {
namespace {

/// The longest that the network thread waits on its sockets at a time.
constexpr std::chrono::milliseconds kIdleWait{1000};

/// Transfers run on a network thread of their own, which sends a request as soon as it is made and receives its answer
/// as it comes, so that a frame never copies an answer out of the socket. The main thread looks at them once a frame
/// and tells their listeners how they ended.
class Client : public Service {
public:
    Client() {
        if (!_multi) {
            throw std::runtime_error("The HTTP library could not be started");
        }
        // Each connection kept open holds one of a small server's few workers.
        curl_multi_setopt(_multi.get(), CURLMOPT_MAXCONNECTS, 4L);
    }

    ~Client() override {
        if (_network.joinable()) {
            {
                const std::scoped_lock lock(_queueLock);
                _stopping = true;
            }
            curl_multi_wakeup(_multi.get());
            _network.join();
        }
    }

    std::shared_ptr<HttpTransfer> Send(HttpRequest request) {
        const auto& exchange = _exchanges.emplace_back(std::make_shared<HttpExchange>(std::move(request), _arrivals));
        if (exchange->joinable()) {
            Hand(exchange, _joining);
        }
        return exchange->transfer();
    }

    int inFlight() const {
        return static_cast<int>(
            std::ranges::count_if(_exchanges, [](auto& each) { return !each->transfer()->done(); }));
    }

    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::Deliver) {
            return;
        }
        // Those cancelled since the last frame.
        std::erase_if(_exchanges, [this](const auto& each) { return each->transfer()->done() && Release(each); });
        if (_exchanges.empty()) {
            return;
        }
        for (;;) {
            const uint64_t seen = _arrivals.count();
            for (const auto& exchange : _exchanges) {
                exchange->Look();
            }
            if (!Clock::stepped() ||
                !std::ranges::any_of(_exchanges, [this](auto& each) { return IsAwaited(*each); })) {
                break;
            }
            _arrivals.WaitBeyond(seen, std::chrono::milliseconds(10));
        }
        DeliverEnded();
    }

    void AwaitAgain() {
        for (const auto& exchange : _exchanges) {
            exchange->RenewWait();
        }
    }

    double patience = 5;

private:
    using Exchanges = std::vector<std::shared_ptr<HttpExchange>>;

    bool IsAwaited(HttpExchange& exchange) const { return !exchange.ended() && exchange.silence() < patience; }

    /// Passes an exchange to the network thread, starting it at the first.
    void Hand(const std::shared_ptr<HttpExchange>& exchange, Exchanges& queue) {
        {
            const std::scoped_lock lock(_queueLock);
            queue.push_back(exchange);
        }
        if (!_network.joinable()) {
            _network = std::thread([this] { Serve(); });
        }
        curl_multi_wakeup(_multi.get());
    }

    /// Lets the network thread take the exchange out of the multi handle. Always true, for `erase_if`.
    bool Release(const std::shared_ptr<HttpExchange>& exchange) {
        if (exchange->joinable()) {
            Hand(exchange, _leaving);
        }
        return true;
    }

    void DeliverEnded() {
        // Listeners start and cancel transfers, so the ended ones leave the list first.
        Exchanges ended;
        std::erase_if(_exchanges, [&](const auto& each) {
            const bool over = each->ended();
            if (over) {
                ended.push_back(each);
            }
            return over;
        });
        for (const auto& exchange : ended) {
            Guarded("an HTTP answer", [&] { exchange->Deliver(); });
            Release(exchange);
        }
    }

    /// The network thread: joins and takes out the exchanges handed to it, and moves them all along as their bytes
    /// come, waiting on their sockets in between.
    void Serve() {
        Exchanges joined;
        for (;;) {
            Exchanges joining;
            Exchanges leaving;
            {
                const std::scoped_lock lock(_queueLock);
                if (_stopping) {
                    break;
                }
                std::swap(joining, _joining);
                std::swap(leaving, _leaving);
            }
            for (const auto& exchange : leaving) {
                if (const auto found = std::ranges::find(joined, exchange); found != joined.end()) {
                    exchange->LeaveMulti(_multi.get());
                    joined.erase(found);
                }
            }
            // What the thread read is freed into its own heap, most of it by the main thread as it takes the answers
            // over, and no other thread takes from that heap: once the last transfer has left, and again after each
            // wait in which nothing came, its free end goes back to the system rather than waiting for the next answer.
            const bool emptied = !leaving.empty() && joined.empty() && joining.empty();
            leaving.clear();
            if (emptied) {
                GiveBackThisThreadsFreeEnd();
            }
            for (const auto& exchange : joining) {
                if (exchange->EnterMulti(_multi.get())) {
                    joined.push_back(exchange);
                } else {
                    _arrivals.Raise();
                }
            }
            int running = 0;
            curl_multi_perform(_multi.get(), &running);
            int left = 0;
            while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
                if (message->msg == CURLMSG_DONE) {
                    HttpExchange::OnEnded(message->easy_handle, message->data.result);
                }
            }
            const auto waitStart = std::chrono::steady_clock::now();
            curl_multi_poll(_multi.get(), nullptr, 0, int(kIdleWait.count()), nullptr);
            if (joined.empty() && std::chrono::steady_clock::now() - waitStart >= kIdleWait) {
                GiveBackThisThreadsFreeEnd();
            }
        }
        for (const auto& exchange : joined) {
            exchange->LeaveMulti(_multi.get());
        }
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{
        curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr, curl_multi_cleanup};
    /// The main thread's, in the order made.
    Exchanges _exchanges;
    HttpArrivals _arrivals;

    /// Guards the two queues for the network thread, and its stop.
    std::mutex _queueLock;
    Exchanges _joining;
    Exchanges _leaving;
    bool _stopping = false;
    std::thread _network;
};

} // namespace

std::shared_ptr<HttpTransfer> Send(HttpRequest request) {
    return GetService<Client>().Send(std::move(request));
}

std::shared_ptr<HttpTransfer> Get(std::string url) {
    return Send({.url = std::move(url)});
}

std::string EncodeForm(const HttpFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(UrlEncode(name) + "=" + UrlEncode(value));
    }
    return Join(pairs, "&");
}

int transfersInFlight() {
    const Client* client = FindService<Client>();
    return client ? client->inFlight() : 0;
}

void SetPatience(double seconds) {
    GetService<Client>().patience = seconds;
}

void AwaitAgain() {
    if (Client* client = FindService<Client>()) {
        client->AwaitAgain();
    }
}

} // namespace drevan::Http
