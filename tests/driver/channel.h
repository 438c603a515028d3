#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drevan::drive {

/// One end of the socket between the driver and a client. The driver sends a journey line; the client answers with
/// `kDone` or `kFailed`, followed by a text.
class Channel {
public:
    /// The descriptor under which a client finds its end.
    static constexpr int kClientDescriptor = 3;
    static constexpr char kDone = '+';
    static constexpr char kFailed = '-';

    explicit Channel(int descriptor) : _descriptor(descriptor) {}
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void Send(std::string_view message) const;
    /// Nothing once the other end has gone, or has been silent for `seconds` (negative: no limit).
    std::optional<std::string> Receive(int seconds = -1) const;

private:
    int _descriptor;
};

} // namespace drevan::drive
