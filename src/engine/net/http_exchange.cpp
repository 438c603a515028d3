#include "engine/net/http_exchange.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/net/url.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/core.h>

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

HttpExchange::HttpExchange(void* multi, HttpRequest request)
    : _multi(multi), _request(std::move(request)), _startTime(Clock::realTime()) {
    NoteActivity();
    if (!IsWebUrl(_request.url)) {
        _outcome = "Not an http or https address";
    } else if (std::ranges::any_of(_request.headers, BreaksTheHeaderBlock)) {
        _outcome = "A request header holds a line break";
    } else if (_handle = curl_easy_init(); !_handle) {
        _outcome = "The transfer could not be started";
    } else {
        Configure();
        if (const CURLMcode result = curl_multi_add_handle(_multi, _handle)) {
            _outcome = curl_multi_strerror(result);
        }
    }
}

HttpExchange::~HttpExchange() {
    if (_handle) {
        curl_multi_remove_handle(_multi, _handle);
        curl_easy_cleanup(_handle);
    }
    curl_slist_free_all(_headerList);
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
    NoteActivity();
    auto& headers = _transfer->_headers;
    if (line.starts_with("HTTP/")) {
        // Each answer of a chain of redirects starts over. HTTP/2 sends no reason phrase, which readers count on.
        auto words = SplitWords(line);
        _transfer->_status = words.size() > 1 ? ParseInt(words[1]).value_or(0) : 0;
        words.resize(std::max<size_t>(words.size(), 3), _transfer->_status == 200 ? "OK" : "Status");
        headers = {{"STATUS", Join(words, " ")}};
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        if (const std::string name = ToUpper(Trim(line.substr(0, colon))); name != "STATUS") {
            headers[name] = Trim(line.substr(colon + 1));
        }
    }
    return line.size();
}

size_t HttpExchange::OnBody(std::string_view bytes) {
    NoteActivity();
    if (_transfer->_body.size() + bytes.size() > _request.maxBytes) {
        _outcome = "The answer is too large";
        return 0;
    }
    _transfer->_body += bytes;
    _transfer->_receivedBytes += std::ssize(bytes);

    curl_off_t total = 0;
    curl_off_t received = 0;
    curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    curl_easy_getinfo(_handle, CURLINFO_SIZE_DOWNLOAD_T, &received);
    if (total > 0) {
        _transfer->SetProgress(std::min(static_cast<float>(received) / static_cast<float>(total), 1.0f));
    }
    return bytes.size();
}

void HttpExchange::OnEnded(void* handle, int result) {
    HttpExchange* exchange = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &exchange);
    if (exchange->_outcome) {
        return;
    }
    if (result != CURLE_OK) {
        exchange->_outcome = curl_easy_strerror(static_cast<CURLcode>(result));
    } else {
        const int status = exchange->_transfer->_status;
        exchange->_outcome = status / 100 == 2 ? "" : fmt::format("The server answered with status {}", status);
    }
}

void HttpExchange::NoteActivity() {
    _activityTime = Clock::realTime();
    _activityWallTime = std::chrono::steady_clock::now();
}

double HttpExchange::silence() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _activityWallTime).count();
}

void HttpExchange::RenewWait() {
    _activityWallTime = std::chrono::steady_clock::now();
}

void HttpExchange::CheckTimeLimits() {
    const auto passed = [](double since, double limit) { return limit > 0 && Clock::realTime() - since >= limit; };
    if (!ended() && (passed(_startTime, _request.timeout) || passed(_activityTime, _request.stallTimeout))) {
        _transfer->_timedOut = true;
        _outcome = "Timed out";
    }
}

void HttpExchange::Deliver() {
    if (_outcome && _outcome->empty()) {
        _transfer->Finish();
    } else if (_outcome) {
        _transfer->Fail(*_outcome);
    }
}

} // namespace drevan
