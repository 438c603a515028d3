/*
 * Carries whole messages of up to 64 KiB, one per call, over a socket descriptor that the object
 * owns and closes when it ends.
 */
#include "driver/channel.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace drevan::drive {
namespace {

constexpr size_t kMaxMessage = 64 * 1024;

} // namespace

Channel::~Channel() {
    close(_descriptor);
}

void Channel::Send(std::string_view message) const {
    // A peer that has gone shows at the next Receive.
    send(_descriptor, message.data(), std::min(message.size(), kMaxMessage), MSG_NOSIGNAL);
}

std::optional<std::string> Channel::Receive(int seconds) const {
    pollfd waiting{_descriptor, POLLIN, 0};
    // Poll gives 0 when the time is up. A negative `seconds` becomes -1, which waits without end.
    if (TEMP_FAILURE_RETRY(poll(&waiting, 1, seconds < 0 ? -1 : seconds * 1000)) <= 0) {
        return std::nullopt;
    }
    std::string message(kMaxMessage, '\0');
    const ssize_t length = recv(_descriptor, message.data(), message.size(), 0);
    // A length of 0 means that the other end has closed.
    if (length <= 0) {
        return std::nullopt;
    }
    message.resize(static_cast<size_t>(length));
    return message;
}

} // namespace drevan::drive
