#include "sandbox/server/http_server.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <variant>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/encoding.h"
#include "engine/core/strings.h"

namespace drevan::sandbox {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Threads answer whole requests only: the connections waiting for one cost none, whatever their number.
constexpr std::size_t kThreads = 48;
// Past this many open connections room is made by closing one that has gone, the longest idle, or the request that
// has trickled in the longest; when there is none of these the newcomers wait to be taken, and are never refused. A
// player holds one or two at a time, and the client downloads over twenty at once.
constexpr std::size_t kMostConnections = 4096;
// A body is kept up to this length, far past the longest that the client sends (the ten parties of a saved deck,
// under 2 KB). A longer one is read and let go of, and its endpoint says so in its own words.
constexpr std::size_t kLongestBody = 1 << 20;
// Past this a body is not read at all.
constexpr std::size_t kLongestReadBody = 16 << 20;
// A request whose head and body together come within this takes no share of `kMostBodyBytes`: it holds no more than
// a head may, so every request of a player is read at once, whoever holds the bodies' room.
constexpr std::size_t kLongestHead = 64 << 10;
// What the bodies being read or answered may hold in all. A request whose body would pass it waits, unread, until
// enough of the others are answered.
constexpr std::size_t kMostBodyBytes = 64 << 20;
// What the answers that their clients have not yet taken may hold in all, past what the system holds for them. Past
// it, the answer that has waited the longest is cut off.
constexpr std::size_t kMostUnsentBytes = 64 << 20;
// A connection that has sent nothing of a request for this long is closed.
constexpr auto kIdleTime = 1s;
// A request must arrive whole this long after its first byte, or after room was found for its body, and a second
// more for each `kEarningBytes` of it that has come. A client that sends as fast as the machine lets it is never
// turned away, however long a body takes on a busy machine (300 bodies of 16 MB at once came at 1.9 MB/s each under
// the sanitizers, on two cores shared with 24 busy processes), while one that trickles a byte at a time, or stops,
// earns next to nothing and is let go.
constexpr auto kRequestTime = 5s;
constexpr std::size_t kEarningBytes = 64 << 10;
// How long a request may take to arrive while the sandbox is behind in reading what its client sent.
constexpr auto kBehindTime = 30s;
// A request that is not whole after this long is the first to go when room must be made.
constexpr auto kSlowTime = 1s;
// An answer that the client does not take within this long is cut off.
constexpr auto kSendTime = 30s;
// What the system holds of the answer of one connection, that its client has not taken yet. Left to itself, it lets
// that grow to megabytes a connection, and a few hundred clients that never read could take the machine's share for
// all its connections; an answer over loopback goes as fast with this.
constexpr int kSendBuffer = 128 << 10;

const char* Reason(int status) {
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

/// A plain answer for a connection that is then closed, written without waiting: it is short enough to fit.
void Turn(int socket, int status, std::string_view why) {
    const std::string text = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: text/plain; charset=utf-8\r\n"
                                         "Content-Length: {}\r\nConnection: close\r\n\r\n{}\n",
                                         status, Reason(status), why.size() + 1, why);
    [[maybe_unused]] const auto sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

/// The response's head. Its body follows whole, or cut as `outgoing` says (`SentBody`): then the head promises more
/// than follows.
std::string HeadText(const Outgoing& outgoing, bool keepAlive) {
    const std::size_t promised = outgoing.body.size() + (outgoing.cut ? 1 : 0);
    std::string text = fmt::format("HTTP/1.1 {} {}\r\n", outgoing.status, Reason(outgoing.status));
    if (promised > 0) {
        text += fmt::format("Content-Type: {}\r\n", outgoing.contentType);
    }
    text += fmt::format("Content-Length: {}\r\n", promised);
    for (const auto& [name, value] : outgoing.headers) {
        text += fmt::format("{}: {}\r\n", name, value);
    }
    text += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    return text;
}

std::string_view SentBody(const Outgoing& outgoing) {
    return std::string_view(outgoing.body).substr(0, outgoing.cut ? outgoing.body.size() / 2 : outgoing.body.size());
}

/// An answer on its way: its head, then its body, written as far as the client takes them without waiting.
class Reply {
public:
    Reply(std::string head, std::string body, bool keep)
        : keepAlive(keep), _head(std::move(head)), _body(std::move(body)) {}

    /// Writes what the client takes now; false when it has gone.
    bool Write(int socket) {
        while (!done()) {
            const bool inHead = _sent < _head.size();
            const std::string_view rest =
                inHead ? std::string_view(_head).substr(_sent) : std::string_view(_body).substr(_sent - _head.size());
            // The head is held back for the body that follows at once.
            const int more = inHead && !_body.empty() ? MSG_MORE : 0;
            const auto sent = send(socket, rest.data(), rest.size(), MSG_NOSIGNAL | MSG_DONTWAIT | more);
            if (sent > 0) {
                _sent += static_cast<std::size_t>(sent);
            } else if (sent < 0 && errno == EAGAIN) {
                return true;
            } else if (sent == 0 || errno != EINTR) {
                return false;
            }
        }
        return true;
    }

    bool done() const { return _sent == _head.size() + _body.size(); }
    std::size_t left() const { return _head.size() + _body.size() - _sent; }

    bool keepAlive;
    /// When the client must have taken it all.
    Clock::time_point sendBy = Clock::now() + kSendTime;

private:
    std::string _head;
    std::string _body;
    std::size_t _sent = 0;
};

/// The answer to `outgoing`, its body whole or cut as `outgoing` says (`SentBody`).
Reply ReplyTo(Outgoing& outgoing, bool keepAlive) {
    std::string head = HeadText(outgoing, keepAlive);
    std::string body = outgoing.cut ? std::string(SentBody(outgoing)) : std::move(outgoing.body);
    return {std::move(head), std::move(body), keepAlive};
}

/// What is known of a request once its head has come.
struct Head {
    Incoming incoming;
    std::size_t headLength = 0;
    std::size_t bodyLength = 0;
    bool keepAlive = true;
    bool wantsContinue = false;
};

/// Reads the head at the start of `bytes`: none while it is incomplete; an HTTP status when it cannot be served.
std::variant<std::monostate, Head, int> ReadHead(std::string_view bytes) {
    const std::size_t end = bytes.find("\r\n\r\n");
    if (end == std::string_view::npos) {
        return bytes.size() > kLongestHead ? std::variant<std::monostate, Head, int>(431) : std::monostate();
    }
    if (end > kLongestHead) {
        return 431;
    }
    const std::vector<std::string> lines = Split(bytes.substr(0, end), "\r\n");
    const std::vector<std::string> first = Split(lines.at(0), ' ');
    if (first.size() != 3 || !first[2].starts_with("HTTP/1.") || !first[1].starts_with('/')) {
        return 400;
    }
    Head head;
    head.headLength = end + 4;
    Incoming& incoming = head.incoming;
    if (first[0] != "GET" && first[0] != "POST") {
        return 405;
    }
    incoming.isPost = first[0] == "POST";
    const std::string& target = first[1];
    const std::size_t mark = target.find('?');
    incoming.path = UrlDecode(target.substr(1, mark == std::string::npos ? std::string::npos : mark - 1));
    if (mark != std::string::npos) {
        incoming.query = target.substr(mark + 1);
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        if (colon == std::string::npos || colon == 0) {
            return 400;
        }
        std::string name = ToLower(lines[i].substr(0, colon));
        std::string value = Trim(lines[i].substr(colon + 1));
        // Two lengths that differ leave the end of the body in doubt; the same one twice is taken as one.
        if (name == "content-length" && incoming.headers.contains(name) && incoming.headers.at(name) != value) {
            return 400;
        }
        incoming.headers[std::move(name)] = std::move(value);
    }
    if (incoming.headers.contains("transfer-encoding")) {
        return 501;
    }
    if (const std::string length = incoming.Header("content-length"); !length.empty()) {
        const auto number = ParseUInt64(length);
        if (!number) {
            return 400;
        }
        head.bodyLength = *number;
    }
    // A body somewhat too long is read, so that its endpoint can say so in its own words.
    if (head.bodyLength > kLongestReadBody) {
        return 413;
    }
    if (incoming.isPost && ToLower(incoming.Header("content-type")).starts_with("multipart/form-data")) {
        return 400;
    }
    const std::string connection = ToLower(incoming.Header("connection"));
    head.keepAlive = first[2] == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";
    head.wantsContinue = EqualsIgnoreCase(incoming.Header("expect"), "100-continue");
    return head;
}

struct Connection {
    /// What has come of the request after its head, once that has come; before it, all that has come.
    std::string received;
    std::optional<Head> head;
    /// What is still to come of a body too long to keep, which is let go of as it comes.
    std::size_t unkept = 0;
    /// What has come of its request so far, head and all, kept or not.
    std::size_t arrived = 0;
    /// Its share of `kMostBodyBytes`: the length of its body, from when room was found for it until it is answered.
    std::size_t bodyBytes = 0;
    /// The answer to its last request, while the client has not taken it all.
    std::optional<Reply> reply;
    /// When it began to wait for its next request; once that has begun, when its first byte came, or room was found
    /// for its body.
    Clock::time_point since = Clock::now();
    bool busy = false;
    bool waitsForRoom = false;
    bool continued = false;

    bool begun() const { return head || !received.empty(); }
    /// How long its request may take to arrive, from `since`.
    Clock::duration timeToArrive() const {
        return kRequestTime + std::chrono::milliseconds(1000) * arrived / kEarningBytes;
    }
    bool idle() const { return !busy && !waitsForRoom && !reply && !begun(); }
};

/// The answer to one request, and what becomes of its connection.
struct Job {
    int socket;
    Incoming incoming;
    bool keepAlive;
};

class HttpServer {
public:
    HttpServer(int listener, const std::function<Outgoing(const Incoming&)>& answer)
        : _listener(listener), _answer(answer) {
        _poll = epoll_create1(EPOLL_CLOEXEC);
        _wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        Watch(_listener);
        Watch(_wake);
        for (std::size_t i = 0; i < kThreads; ++i) {
            std::thread([this] { Work(); }).detach();
        }
    }

    /// Runs until the program ends.
    void Run() {
        epoll_event events[256];
        for (;;) {
            const int count = epoll_wait(_poll, events, std::size(events), 100);
            _askedAllThisRound = false;
            _sortedIdleThisRound = false;
            for (int i = 0; i < count; ++i) {
                const int socket = events[i].data.fd;
                if (socket == _listener) {
                    Accept();
                } else if (socket == _wake) {
                    TakeBack();
                } else if (const auto found = _connections.find(socket); found != _connections.end()) {
                    // Not when an earlier event of the batch has closed it to make room.
                    if (found->second.reply) {
                        WriteOn(socket);
                    } else {
                        Read(socket);
                    }
                }
            }
            Expire();
            FindRoom();
            if (!_accepting && Clock::now() >= _lookAgain) {
                Accept();
            }
        }
    }

private:
    void Watch(int socket, std::uint32_t events = EPOLLIN) {
        epoll_event event = {.events = events, .data = {.fd = socket}};
        epoll_ctl(_poll, EPOLL_CTL_ADD, socket, &event);
    }

    void Unwatch(int socket) { epoll_ctl(_poll, EPOLL_CTL_DEL, socket, nullptr); }

    void Close(int socket) {
        Unwatch(socket);
        close(socket);
        Forget(socket);
    }

    /// Closes a connection whose client has not taken its answer, and lets go at once of what the system still holds
    /// of it, which a plain close would keep sending for minutes.
    void CutOff(int socket) {
        const linger now = {.l_onoff = 1, .l_linger = 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        Close(socket);
    }

    void Forget(int socket) {
        if (const auto found = _connections.find(socket); found != _connections.end()) {
            _bodyBytes -= found->second.bodyBytes;
            _unsentBytes -= found->second.reply ? found->second.reply->left() : 0;
            _connections.erase(found);
        }
    }

    /// Takes the connections that wait, as long as there is room for them. When there is none, leaves them in the
    /// system's queue, where they wait without a refusal, and looks again a moment later.
    void Accept() {
        for (;;) {
            if (_connections.size() >= kMostConnections && !MakeRoom()) {
                if (std::exchange(_accepting, false)) {
                    Unwatch(_listener);
                }
                // Looking asks every connection, which is not to be done in every round.
                _lookAgain = Clock::now() + 50ms;
                return;
            }
            const int socket = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                break;
            }
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
            _connections.emplace(socket, Connection{});
            Watch(socket);
        }
        if (!std::exchange(_accepting, true)) {
            Watch(_listener);
        }
    }

    bool MakeRoom() { return CloseGone() || CloseLongestIdle() || CloseSlowest(); }

    /// Those whose client has closed them, though the polling has not come to them yet. Once a round at most, as it
    /// asks every connection.
    bool CloseGone() {
        if (std::exchange(_askedAllThisRound, true)) {
            return false;
        }
        std::vector<int> gone;
        for (const auto& [socket, connection] : _connections) {
            char byte = 0;
            const auto peeked = connection.busy ? 1 : recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
            if (peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EINTR)) {
                gone.push_back(socket);
            }
        }
        for (const int socket : gone) {
            Close(socket);
        }
        return !gone.empty();
    }

    /// One that has sent nothing yet; not one whose first bytes are waiting to be read. The idle ones are put in order
    /// once a round, and taken from that order for each newcomer of the round: a crowd that opens a connection again
    /// whenever one is closed keeps thousands waiting behind the full house, and sorting them all again for each
    /// newcomer let them in a few hundred a second, a player among them.
    bool CloseLongestIdle() {
        if (!std::exchange(_sortedIdleThisRound, true)) {
            _idleByAge.clear();
            for (const auto& [socket, connection] : _connections) {
                if (connection.idle()) {
                    _idleByAge.emplace_back(connection.since, socket);
                }
            }
            std::ranges::sort(_idleByAge);
        }
        while (!_idleByAge.empty()) {
            const auto [since, socket] = _idleByAge.front();
            _idleByAge.pop_front();
            // Not one that has been closed since, or has become busy, or a newcomer that took its descriptor.
            const auto found = _connections.find(socket);
            if (found == _connections.end() || !found->second.idle() || found->second.since != since) {
                continue;
            }
            char byte = 0;
            if (recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN) {
                Close(socket);
                return true;
            }
        }
        return false;
    }

    /// The request that has been arriving the longest, or the answer that has waited the longest for its client to
    /// take it, once that is longer than any request or answer of a player takes.
    bool CloseSlowest() {
        const Connection* slowest = nullptr;
        int socket = -1;
        for (const auto& [each, connection] : _connections) {
            if (!connection.busy && !connection.waitsForRoom && (connection.begun() || connection.reply) &&
                (!slowest || connection.since < slowest->since)) {
                slowest = &connection;
                socket = each;
            }
        }
        if (!slowest || Clock::now() - slowest->since < kSlowTime) {
            return false;
        }
        if (slowest->reply) {
            CutOff(socket);
        } else {
            TurnAway(socket, 408, "the request did not arrive in time");
        }
        return true;
    }

    /// Answers with `status` and closes.
    void TurnAway(int socket, int status, std::string_view why) {
        // What is left unread would make the close a reset, which can overtake the answer.
        char buffer[4096];
        while (recv(socket, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
        }
        Turn(socket, status, why);
        Close(socket);
    }

    void Read(int socket) {
        Connection& connection = _connections.at(socket);
        char buffer[64 << 10];
        for (;;) {
            const auto length = recv(socket, buffer, sizeof buffer, 0);
            if (length > 0) {
                if (!connection.begun()) {
                    connection.since = Clock::now();
                }
                connection.arrived += static_cast<std::size_t>(length);
                Keep(connection, std::string_view(buffer, static_cast<std::size_t>(length)));
                if (!Consider(socket, connection)) {
                    return;
                }
                continue;
            }
            if (length == 0 || (errno != EAGAIN && errno != EINTR)) {
                Close(socket);
                return;
            }
            if (errno == EAGAIN) {
                return;
            }
        }
    }

    /// Keeps what has come, but for the part of a body too long to keep.
    static void Keep(Connection& connection, std::string_view bytes) {
        const std::size_t dropped = std::min(connection.unkept, bytes.size());
        connection.unkept -= dropped;
        connection.received.append(bytes.substr(dropped));
    }

    /// Reads the head once it has come, and hands the request to a thread once it is whole. False when the
    /// connection is to be read no further for now: it is closed, answered, or waits for room for its body.
    bool Consider(int socket, Connection& connection) {
        if (!connection.head) {
            auto read = ReadHead(connection.received);
            if (const int* status = std::get_if<int>(&read)) {
                Turn(socket, *status, "the request cannot be served");
                Close(socket);
                return false;
            }
            Head* head = std::get_if<Head>(&read);
            if (!head) {
                return true;
            }
            connection.received.erase(0, head->headLength);
            connection.head = std::move(*head);
            if (connection.head->bodyLength > kLongestBody) {
                connection.unkept = connection.head->bodyLength;
                Keep(connection, std::exchange(connection.received, {}));
            } else if (!Reserve(connection)) {
                connection.waitsForRoom = true;
                Unwatch(socket);
                _waiting.push_back(socket);
                return false;
            }
        }
        const Head& head = *connection.head;
        const std::size_t kept = head.bodyLength > kLongestBody ? 0 : head.bodyLength;
        if (connection.unkept > 0 || connection.received.size() < kept) {
            if (head.wantsContinue && !connection.continued) {
                connection.continued = true;
                constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                [[maybe_unused]] const auto sent =
                    send(socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            return true;
        }
        Job job{socket, std::move(connection.head->incoming), head.keepAlive};
        job.incoming.bodyTooLong = head.bodyLength > kLongestBody;
        // Moved when it is all that came, so that no copy outlives the room it was given.
        if (connection.received.size() == kept) {
            job.incoming.body = std::exchange(connection.received, {});
        } else {
            job.incoming.body = connection.received.substr(0, kept);
            connection.received = connection.received.substr(kept);
        }
        // What came after it is the next request's.
        connection.arrived = connection.received.size();
        connection.head.reset();
        connection.busy = true;
        connection.continued = false;
        Unwatch(socket);
        {
            const std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _work.notify_one();
        return false;
    }

    /// Room for the body of the connection's request, when there is enough. One body finds room however long it is.
    bool Reserve(Connection& connection) {
        const std::size_t length = connection.head->bodyLength;
        if (connection.head->headLength + length <= kLongestHead) {
            return true;
        }
        if (_bodyBytes > 0 && _bodyBytes + length > kMostBodyBytes) {
            return false;
        }
        _bodyBytes += length;
        connection.bodyBytes = length;
        connection.received.reserve(length);
        return true;
    }

    /// Reads on, in the order they came, the requests that waited for room for their bodies.
    void FindRoom() {
        while (!_waiting.empty()) {
            const auto found = _connections.find(_waiting.front());
            if (found == _connections.end() || !found->second.waitsForRoom) {
                _waiting.pop_front();
                continue;
            }
            Connection& connection = found->second;
            if (!Reserve(connection)) {
                return;
            }
            _waiting.pop_front();
            connection.waitsForRoom = false;
            connection.since = Clock::now();
            Watch(found->first);
            Consider(found->first, connection);
        }
    }

    /// Connections whose request a thread has answered: the rest of the answer is written as the client takes it,
    /// and then they are kept for the next request, or closed.
    void TakeBack() {
        std::uint64_t count = 0;
        [[maybe_unused]] const auto read = ::read(_wake, &count, sizeof count);
        std::vector<std::pair<int, std::optional<Reply>>> done;
        {
            const std::lock_guard lock(_mutex);
            done.swap(_done);
        }
        for (auto& [socket, reply] : done) {
            if (!reply) {
                close(socket);
                Forget(socket);
                continue;
            }
            Connection& connection = _connections.at(socket);
            _bodyBytes -= std::exchange(connection.bodyBytes, 0);
            connection.busy = false;
            connection.since = Clock::now();
            if (reply->done()) {
                Answered(socket, connection, reply->keepAlive);
                continue;
            }
            _unsentBytes += reply->left();
            connection.reply = std::move(reply);
            Watch(socket, EPOLLOUT);
        }
        CutOffUnsent();
    }

    /// Writes on the answer that its client had not taken.
    void WriteOn(int socket) {
        Connection& connection = _connections.at(socket);
        Reply& reply = *connection.reply;
        const std::size_t before = reply.left();
        const bool written = reply.Write(socket);
        _unsentBytes -= before - reply.left();
        if (!written) {
            Close(socket);
        } else if (reply.done()) {
            const bool keep = reply.keepAlive;
            connection.reply.reset();
            Unwatch(socket);
            Answered(socket, connection, keep);
        }
    }

    /// The whole answer has gone to the client.
    void Answered(int socket, Connection& connection, bool keepAlive) {
        if (!keepAlive) {
            shutdown(socket, SHUT_RDWR);
            Close(socket);
            return;
        }
        connection.since = Clock::now();
        Watch(socket);
        if (connection.begun()) {
            Consider(socket, connection);
        }
    }

    /// Past `kMostUnsentBytes`, cuts off the answers that have waited the longest for their clients.
    void CutOffUnsent() {
        while (_unsentBytes > kMostUnsentBytes) {
            const auto oldest = std::ranges::min_element(_connections, [](const auto& one, const auto& other) {
                const auto by = [](const Connection& connection) {
                    return connection.reply ? connection.reply->sendBy : Clock::time_point::max();
                };
                return by(one.second) < by(other.second);
            });
            if (oldest == _connections.end() || !oldest->second.reply) {
                return;
            }
            CutOff(oldest->first);
        }
    }

    /// Whether bytes that the client sent wait to be read: where they do, the sandbox is behind, not the client, as
    /// when a round of a busy machine reads hundreds of long bodies, and the connection is neither idle nor late.
    static bool Waiting(int socket) {
        char byte = 0;
        return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

    void Expire() {
        const auto now = Clock::now();
        std::vector<int> late;
        for (const auto& [socket, connection] : _connections) {
            const auto allowed = connection.begun() ? connection.timeToArrive() : Clock::duration(kIdleTime);
            if (connection.reply ? now > connection.reply->sendBy
                                 : !connection.busy && !connection.waitsForRoom && now - connection.since > allowed &&
                                       (!Waiting(socket) ||
                                        now - connection.since > std::max(allowed, Clock::duration(kBehindTime)))) {
                late.push_back(socket);
            }
        }
        for (const int socket : late) {
            if (_connections.at(socket).reply) {
                // The client has not taken its answer in time.
                CutOff(socket);
            } else if (_connections.at(socket).begun()) {
                TurnAway(socket, 408, "the request did not arrive in time");
            } else {
                Close(socket);
            }
        }
    }

    void Work() {
        for (;;) {
            std::unique_lock lock(_mutex);
            _work.wait(lock, [this] { return !_jobs.empty(); });
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();

            Outgoing outgoing;
            try {
                outgoing = _answer(job.incoming);
            } catch (const std::exception& error) {
                outgoing = {.status = 500, .body = error.what()};
            }
            // The body's room is given back once it is answered: let go of it before.
            job.incoming = {};
            // What the client does not take at once is written on by the polling thread, as it takes it: no thread
            // waits for a client that does not read.
            std::optional<Reply> reply = ReplyTo(outgoing, job.keepAlive && !outgoing.cut);
            outgoing = {};
            if (!reply->Write(job.socket)) {
                shutdown(job.socket, SHUT_RDWR);
                reply.reset();
            }
            lock.lock();
            _done.emplace_back(job.socket, std::move(reply));
            lock.unlock();
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = write(_wake, &one, sizeof one);
        }
    }

    int _listener;
    int _poll;
    int _wake;
    const std::function<Outgoing(const Incoming&)>& _answer;
    /// By socket; only the polling thread touches them and what follows.
    std::map<int, Connection> _connections;
    bool _askedAllThisRound = false;
    /// The idle connections of this round, the longest idle first.
    std::deque<std::pair<Clock::time_point, int>> _idleByAge;
    bool _sortedIdleThisRound = false;
    bool _accepting = true;
    Clock::time_point _lookAgain;
    /// The room that bodies hold, of `kMostBodyBytes`.
    std::size_t _bodyBytes = 0;
    /// What the answers that their clients have not taken hold, of `kMostUnsentBytes`.
    std::size_t _unsentBytes = 0;
    /// Those that wait for room for their bodies, in the order they came.
    std::deque<int> _waiting;

    std::mutex _mutex;
    std::condition_variable _work;
    std::deque<Job> _jobs;
    std::vector<std::pair<int, std::optional<Reply>>> _done;
};

int Listen(int port, int& bound) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Lets a restarted sandbox have its port back at once; unlike SO_REUSEPORT, no second one can share it.
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    }
    bound = ntohs(address.sin_port);
    return listener;
}

} // namespace

void ServeHttp(int port, const std::function<void(int)>& onListening,
               const std::function<Outgoing(const Incoming&)>& answer) {
    // Every open connection takes a descriptor, and the cap must be reached before the system's limit is.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    int bound = 0;
    const int listener = Listen(port, bound);
    HttpServer server(listener, answer);
    onListening(bound);
    server.Run();
}

} // namespace drevan::sandbox
