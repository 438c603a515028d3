#pragma once

#include "engine/net/http.h"

#include <chrono>

struct curl_slist;

namespace drevan {

/// The libcurl side of one transfer. Only http.cpp uses it.
class HttpExchange {
public:
    /// Joins `multi`, a libcurl multi handle that must outlive it.
    HttpExchange(void* multi, HttpRequest request);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;
    ~HttpExchange();

    /// Notes that libcurl has finished with the handle, with that result.
    static void OnEnded(void* handle, int result);

    const std::shared_ptr<HttpTransfer>& transfer() const { return _transfer; }

    /// Whether the network has nothing more to do for it.
    bool ended() const { return _outcome || _transfer->done(); }

    /// Wall-clock seconds since the last byte arrived, or since the wait was renewed.
    double silence() const;
    /// Counts the silence from now, as if a byte had arrived.
    void RenewWait();

    /// Ends it if a time limit has passed.
    void CheckTimeLimits();

    /// Tells the transfer's listeners how it ended.
    void Deliver();

private:
    void Configure();
    size_t OnHeader(std::string_view line);
    size_t OnBody(std::string_view bytes);
    void NoteActivity();

    void* _multi;
    void* _handle = nullptr;
    curl_slist* _headerList = nullptr;
    HttpRequest _request;
    std::shared_ptr<HttpTransfer> _transfer = std::make_shared<HttpTransfer>();
    /// The error, or the empty text for success.
    std::optional<std::string> _outcome;
    double _startTime;
    double _activityTime = 0;
    std::chrono::steady_clock::time_point _activityWallTime;
};

} // namespace drevan
