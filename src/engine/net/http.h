#pragma once

#include "engine/core/operation.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace drevan {

/// Names and values, sent in this order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// What to fetch. Times are seconds of `Clock::realTime`, and 0 is no limit.
struct HttpRequest {
    /// http or https; anything else fails.
    std::string url;
    /// With a body the request is a POST, which is never sent twice; without one, a GET.
    std::optional<std::string> body;
    HttpFields headers;
    /// For the whole transfer.
    double timeout = 0;
    /// For a stretch in which no byte arrives.
    double stallTimeout = 30;
    size_t maxBytes = size_t{1} << 30;
    /// Work on the whole body of an answer that has come well, on the network thread as soon as its last byte has:
    /// the reading of a large answer, which then takes no frame of its own. The transfer ends once it has run. It must
    /// touch no object, `Ref` or service.
    Callback<void(std::string_view body)> whenReceived;
};

/// A request on its way, and then its answer. It fails when there is no connection, on a time-out, on a cut answer, and
/// on any status but 2xx (after redirects); status, headers and body still hold whatever came.
class HttpTransfer : public Operation {
public:
    /// 0 when no answer came.
    int status() const { return _status; }
    /// Names are in upper case. "STATUS" holds the status line, always of three words or more.
    const std::map<std::string, std::string>& headers() const { return _headers; }
    const std::string& body() const { return _body; }
    std::string TakeBody() { return std::exchange(_body, {}); }
    int64_t receivedBytes() const { return _receivedBytes; }
    bool timedOut() const { return _timedOut; }

    /// Fails it at once. Merely dropping the pointer does not stop a transfer.
    void Cancel() { Fail("Cancelled"); }

private:
    friend class HttpExchange;

    int _status = 0;
    std::map<std::string, std::string> _headers;
    std::string _body;
    int64_t _receivedBytes = 0;
    bool _timedOut = false;
};

/// Transfers end in the `Deliver` phase of a later frame, never inside the call that starts them.
///
/// On a stepped clock that phase waits for the transfers in flight, so an answer always comes in the next frame and
/// runs repeat exactly. A transfer that stays silent beyond the patience is not waited for again; it then runs into its
/// time-out as the frames go by.
namespace Http {

std::shared_ptr<HttpTransfer> Send(HttpRequest request);
std::shared_ptr<HttpTransfer> Get(std::string url);

/// The body of a form POST (or a query): "name=value&...", percent-encoded.
std::string EncodeForm(const HttpFields& fields);

int transfersInFlight();

/// In seconds of the wall clock; 5 at first.
void SetPatience(double seconds);
/// The transfers in flight are waited for again as if they had just begun: for a test that has let a server that held
/// them answer.
void AwaitAgain();

} // namespace Http

} // namespace drevan
