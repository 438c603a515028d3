#pragma once

#include <stdexcept>
#include <string>

namespace drevan::sandbox {

/// The result codes of the framework itself. A feature names its own beside its routes.
enum CommonCode {
    Failure = 1,
    InternalError = 2,
    /// What the call would have changed cannot be kept, for the disk under the accounts is full. Nothing was changed.
    ServerDiskFull = 3,
    Malformed = 5,
    AccountNotFound = 100,
    AccountStopped = 101,
    AccessKeyExpired = 102,
    VersionTooOld = 103,
    AccountMoved = 105,
    UnderMaintenance = 200,
};

/// Ends a request with a result code. Whatever the request had changed is undone.
class Refusal : public std::runtime_error {
public:
    /// `reason` goes to the request log, `info` to the client.
    explicit Refusal(int code, const std::string& reason = "", std::string info = "")
        : std::runtime_error(reason), code(code), info(std::move(info)) {}

    int code;
    std::string info;
};

/// A write that the disk under the accounts has no room for.
class DiskFull : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, int code, const std::string& reason = "") {
    if (!condition) {
        throw Refusal(code, reason);
    }
}

} // namespace drevan::sandbox
