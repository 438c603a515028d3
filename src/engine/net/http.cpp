#include "engine/net/http.h"

#include "engine/core/clock.h"
#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/net/http_exchange.h"

#include <algorithm>
#include <curl/curl.h>
#include <list>

namespace drevan::Http {
namespace {

/// Moves all transfers along on the main thread, once a frame.
class Client : public Service {
public:
    Client() {
        if (!_multi) {
            throw std::runtime_error("The HTTP library could not be started");
        }
        // Each connection kept open holds one of a small server's few workers.
        curl_multi_setopt(_multi.get(), CURLMOPT_MAXCONNECTS, 4L);
    }

    std::shared_ptr<HttpTransfer> Send(HttpRequest request) {
        return _exchanges.emplace_back(_multi.get(), std::move(request)).transfer();
    }

    int inFlight() const {
        return static_cast<int>(std::ranges::count_if(_exchanges, [](auto& each) { return !each.transfer()->done(); }));
    }

    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::Deliver) {
            return;
        }
        _exchanges.remove_if([](const HttpExchange& each) { return each.transfer()->done(); });
        if (_exchanges.empty()) {
            return;
        }
        Pump();
        while (Clock::stepped() && std::ranges::any_of(_exchanges, [this](auto& each) { return IsAwaited(each); })) {
            curl_multi_poll(_multi.get(), nullptr, 0, 10, nullptr);
            Pump();
        }
        DeliverEnded();
    }

    void AwaitAgain() {
        for (HttpExchange& exchange : _exchanges) {
            exchange.RenewWait();
        }
    }

    double patience = 5;

private:
    bool IsAwaited(const HttpExchange& exchange) const { return !exchange.ended() && exchange.silence() < patience; }

    void Pump() {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            HttpExchange::OnEnded(message->easy_handle, message->data.result);
        }
    }

    void DeliverEnded() {
        // Listeners start and cancel transfers, so the ended ones leave the list first.
        std::list<HttpExchange> ended;
        for (auto next = _exchanges.begin(); next != _exchanges.end();) {
            const auto exchange = next++;
            exchange->CheckTimeLimits();
            if (exchange->ended()) {
                ended.splice(ended.end(), _exchanges, exchange);
            }
        }
        for (HttpExchange& exchange : ended) {
            Guarded("an HTTP answer", [&] { exchange.Deliver(); });
        }
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{
        curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr, curl_multi_cleanup};
    std::list<HttpExchange> _exchanges;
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
