#include "engine/net/http_exchange.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/net/url.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/core.h>
#include <mutex>

namespace drevan {
namespace {

bool BreaksTheHeaderBlock(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

bool IsOnThisMachine(std::string_view url) {
    const auto words = SplitWords(url, ":/?#");
    return words.size() > 1 && (words[1] == "127.0.0.1" || words[1] == "localhost");
}

} // namespace

void HttpArrivals::Raise() {
    {
        const std::scoped_lock lock(_lock);
        ++_count;
    }
    _raised.notify_all();
}

uint64_t HttpArrivals::count() {
    const std::scoped_lock lock(_lock);
    return _count;
}

void HttpArrivals::WaitBeyond(uint64_t seen, std::chrono::milliseconds limit) {
    std::unique_lock lock(_lock);
    _raised.wait_for(lock, limit, [&] { return _count != seen; });
}

HttpExchange::HttpExchange(HttpRequest request, HttpArrivals& arrivals)
    : _request(std::move(request)), _arrivals(arrivals), _startTime(Clock::realTime()), _activityTime(_startTime) {
    if (!IsWebUrl(_request.url)) {
        _outcome = "Not an http or https address";
    } else if (std::ranges::any_of(_request.headers, BreaksTheHeaderBlock)) {
        _outcome = "A request header holds a line break";
    } else if (_handle = curl_easy_init(); !_handle) {
        _outcome = "The transfer could not be started";
    } else {
        Configure();
    }
}

HttpExchange::~HttpExchange() {
    if (_handle) {
        curl_easy_cleanup(_handle);
    }
    curl_slist_free_all(_headerList);
}

bool HttpExchange::EnterMulti(void* multi) {
    if (const CURLMcode result = curl_multi_add_handle(multi, _handle)) {
        const std::scoped_lock lock(_lock);
        _outcome = _outcome.value_or(curl_multi_strerror(result));
        return false;
    }
    return true;
}

void HttpExchange::LeaveMulti(void* multi) {
    curl_multi_remove_handle(multi, _handle);
}

void HttpExchange::Configure() {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_handle, option, value); };
    set(CURLOPT_URL, _request.url.c_str());
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_BUFFERSIZE, 256L * 1024);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, UrlScheme(_request.url) == "https" ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 8L);
    if (IsOnThisMachine(_request.url)) {
        set(CURLOPT_PROXY, "");
    }

    if (_request.body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
        set(CURLOPT_POSTFIELDS, _request.body->c_str());
        // When a kept connection closes without an answer libcurl sends the request again: a purchase could run twice.
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
    }

    _headerList = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : _request.headers) {
        // To libcurl "name:" removes a header and "name;" sends it empty.
        _headerList = curl_slist_append(_headerList, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    set(CURLOPT_HTTPHEADER, _headerList);

    set(CURLOPT_HEADERDATA, this);
    set(
        CURLOPT_HEADERFUNCTION, +[](char* data, size_t, size_t size, void* self) {
            return static_cast<HttpExchange*>(self)->OnHeader({data, size});
        });
    set(CURLOPT_WRITEDATA, this);
    set(
        CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* self) {
            return static_cast<HttpExchange*>(self)->OnBody({data, size});
        });
}

size_t HttpExchange::OnHeader(std::string_view line) {
    const std::scoped_lock lock(_lock);
    _lastByte = std::chrono::steady_clock::now();
    ++_arrived;
    if (_outcome) {
        return 0;
    }
    if (line.starts_with("HTTP/")) {
        // Each answer of a chain of redirects starts over. HTTP/2 sends no reason phrase, which readers count on.
        auto words = SplitWords(line);
        _status = words.size() > 1 ? ParseInt(words[1]).value_or(0) : 0;
        words.resize(std::max<size_t>(words.size(), 3), _status == 200 ? "OK" : "Status");
        _headers = {{"STATUS", Join(words, " ")}};
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        if (const std::string name = ToUpper(Trim(line.substr(0, colon))); name != "STATUS") {
            _headers[name] = Trim(line.substr(colon + 1));
            if (name == "CONTENT-LENGTH") {
                ExpectBody(ParseUInt64(_headers[name]).value_or(0));
            }
        }
    }
    return line.size();
}

void HttpExchange::ExpectBody(uint64_t length) {
    // An answer runs to hundreds of kilobytes, which the body would otherwise be copied through as it doubled. The
    // length is the server's word, so it makes room for no more than the answer may hold, and not past a bound.
    constexpr uint64_t kMostRoomAhead = 64 << 20;
    _expected = length;
    _body.reserve(std::min({length, uint64_t{_request.maxBytes}, kMostRoomAhead}));
}

size_t HttpExchange::OnBody(std::string_view bytes) {
    // The main thread looks at the progress once a frame and is woken only as the transfer ends: an answer comes in
    // pieces of 16 KB, and waking it for each would only have it take the lock from this thread.
    const std::scoped_lock lock(_lock);
    _lastByte = std::chrono::steady_clock::now();
    if (_outcome) {
        return 0;
    }
    if (_body.size() + bytes.size() > _request.maxBytes) {
        _outcome = "The answer is too large";
        return 0;
    }
    _body += bytes;
    _received += std::ssize(bytes);
    ++_arrived;
    if (_expected > 0) {
        _progress = std::min(static_cast<float>(_received) / static_cast<float>(_expected), 1.0f);
    }
    return bytes.size();
}

void HttpExchange::OnEnded(void* handle, int result) {
    HttpExchange* exchange = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &exchange);
    exchange->End(result);
    exchange->_arrivals.Raise();
}

void HttpExchange::End(int result) {
    std::unique_lock lock(_lock);
    if (_outcome) {
        return;
    }
    if (result != CURLE_OK) {
        _outcome = curl_easy_strerror(static_cast<CURLcode>(result));
        return;
    }
    if (_status / 100 != 2) {
        _outcome = fmt::format("The server answered with status {}", _status);
        return;
    }
    if (_request.whenReceived) {
        // Nothing else writes the body, and the main thread waits for it, gives it up or lets it go meanwhile.
        _reading = true;
        lock.unlock();
        std::optional<std::string> failure;
        try {
            _request.whenReceived(_body);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        _reading = false;
        _outcome = failure;
    }
    _outcome = _outcome.value_or("");
}

bool HttpExchange::ended() {
    const std::scoped_lock lock(_lock);
    return (_outcome && !_reading) || _transfer->done();
}

bool HttpExchange::joinable() {
    return _handle != nullptr;
}

double HttpExchange::silence() {
    const std::scoped_lock lock(_lock);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - std::max(_lastByte, _waitFrom)).count();
}

void HttpExchange::RenewWait() {
    _waitFrom = std::chrono::steady_clock::now();
}

void HttpExchange::Look() {
    int64_t arrived = 0;
    int64_t received = 0;
    float progress = 0;
    {
        const std::scoped_lock lock(_lock);
        arrived = _arrived;
        received = _received;
        progress = _progress;
    }
    if (arrived != _arrivedSeen) {
        _arrivedSeen = arrived;
        _activityTime = Clock::realTime();
        _transfer->_receivedBytes = received;
        _transfer->SetProgress(progress);
    }
    const auto passed = [](double since, double limit) { return limit > 0 && Clock::realTime() - since >= limit; };
    if (!ended() && (passed(_startTime, _request.timeout) || passed(_activityTime, _request.stallTimeout))) {
        const std::scoped_lock lock(_lock);
        // An answer that has come whole meanwhile, or whose reading alone is left, is in time.
        if (_reading || _outcome) {
            return;
        }
        _transfer->_timedOut = true;
        _outcome = "Timed out";
    }
}

void HttpExchange::Deliver() {
    std::optional<std::string> outcome;
    {
        // The network thread writes no more once the outcome is set, and reads the body no more once it is read.
        const std::scoped_lock lock(_lock);
        if (_reading) {
            return;
        }
        outcome = _outcome;
        _transfer->_status = _status;
        _transfer->_headers = std::move(_headers);
        _transfer->_body = std::move(_body);
        _transfer->_receivedBytes = _received;
    }
    if (outcome && outcome->empty()) {
        _transfer->Finish();
    } else if (outcome) {
        _transfer->Fail(*outcome);
    }
}

} // namespace drevan
