#pragma once

#include "sandbox/core/host.h"
#include "sandbox/server/exchange.h"
#include "sandbox/server/faults.h"
#include "sandbox/server/request_log.h"

namespace drevan::sandbox {

/// Sends each request where it belongs, by way of the faults ordered for it, and logs it.
class Server {
public:
    /// Throws when two features claim the same endpoint, command or kind of account.
    Server(Host& host, bool verbose);

    Outgoing Answer(const Incoming& request);

private:
    Outgoing Act(const Incoming& request);
    Outgoing Misbehave(const Incoming& request, const Fault& fault);
    void Log(const std::string& name, const Outgoing& outgoing);

    Outgoing Control(const Incoming& request);
    std::string Obey(Words words);

    Host& _host;
    bool _verbose;
    Faults _faults;
    RequestLog _log;
};

} // namespace drevan::sandbox
