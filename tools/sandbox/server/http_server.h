#pragma once

#include <functional>

#include "sandbox/server/exchange.h"

namespace drevan::sandbox {

/// Serves HTTP on loopback until the program ends, calling `answer` from many threads. Port 0 takes a free one, and
/// `onListening` is told which. Throws when the port cannot be had.
void ServeHttp(int port, const std::function<void(int port)>& onListening,
               const std::function<Outgoing(const Incoming&)>& answer);

} // namespace drevan::sandbox
