#pragma once

#include "engine/net/http.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

struct curl_slist;

namespace drevan {

/// Raised by the network thread whenever a transfer ends, for a stepped clock's main thread to wait on.
class HttpArrivals {
public:
    void Raise();
    /// The count of arrivals so far.
    uint64_t count();
    /// Until an arrival beyond `seen`, or at most `limit`.
    void WaitBeyond(uint64_t seen, std::chrono::milliseconds limit);

private:
    std::mutex _lock;
    std::condition_variable _raised;
    uint64_t _count = 0;
};

/// The libcurl side of one transfer. Only http.cpp uses it.
///
/// Its handle is driven on the network thread, which alone joins it to the multi handle, calls its callbacks and
/// takes it out again; what those receive is kept here under a lock until the main thread takes it over. The
/// transfer itself, and its listeners, are touched only on the main thread.
class HttpExchange {
public:
    HttpExchange(HttpRequest request, HttpArrivals& arrivals);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;
    /// On either thread, once it has left the multi handle (or never joined it).
    ~HttpExchange();

    // The network thread's side.

    /// False, with the outcome set, when it could not join.
    bool EnterMulti(void* multi);
    void LeaveMulti(void* multi);
    /// Notes that libcurl has finished with the handle, with that result.
    static void OnEnded(void* handle, int result);

    // The main thread's side.

    const std::shared_ptr<HttpTransfer>& transfer() const { return _transfer; }
    /// Whether the network has nothing more to do for it, or it was given up.
    bool ended();
    /// Whether it still waits for the network (it may have ended there already).
    bool joinable();
    /// Wall-clock seconds since the last byte arrived, or since the wait was renewed.
    double silence();
    /// Counts the silence from now, as if a byte had arrived.
    void RenewWait();
    /// Passes on what has come since the last frame (the bytes counted, the progress), and ends it if a time limit has
    /// passed.
    void Look();
    /// Tells the transfer's listeners how it ended, with whatever came.
    void Deliver();

private:
    void End(int result);
    void Configure();
    size_t OnHeader(std::string_view line);
    size_t OnBody(std::string_view bytes);
    /// Makes room for the body that the head promises.
    void ExpectBody(uint64_t length);
    void Noted();

    void* _handle = nullptr;
    curl_slist* _headerList = nullptr;
    HttpRequest _request;
    HttpArrivals& _arrivals;
    std::shared_ptr<HttpTransfer> _transfer = std::make_shared<HttpTransfer>();

    /// Guards what follows, which the network thread writes.
    std::mutex _lock;
    int _status = 0;
    std::map<std::string, std::string> _headers;
    std::string _body;
    int64_t _received = 0;
    /// The length that the head gave; 0 when it gave none.
    uint64_t _expected = 0;
    /// Headers and pieces of the body come so far.
    int64_t _arrived = 0;
    float _progress = 0;
    /// The error, or the empty text for success. Set once, by whichever thread ends it first.
    std::optional<std::string> _outcome;
    /// While the request's `whenReceived` runs, on the network thread, with the lock let go.
    bool _reading = false;
    std::chrono::steady_clock::time_point _lastByte = std::chrono::steady_clock::now();

    // The main thread's.
    int64_t _arrivedSeen = 0;
    double _startTime;
    double _activityTime;
    std::chrono::steady_clock::time_point _waitFrom = std::chrono::steady_clock::now();
};

} // namespace drevan
