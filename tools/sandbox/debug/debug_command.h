#pragma once

#include <string_view>

#include "sandbox/core/call.h"
#include "sandbox/core/registered.h"

namespace drevan::sandbox {

/// A developer command: a plain form, without cipher or post hash, answered with {"res":"09900"} when done. The
/// sandbox serves them only when started with `--debug-commands`; otherwise every such path is unknown.
///
/// The call is signed in as the account of its "userId", and must carry that account's access key ("accessKey" or
/// "accesskey", encrypted as the endpoints' values are): without it the command is refused with 102.
struct DebugCommand : Registered<DebugCommand> {
    using Handler = void (*)(Call&);

    /// `path` starts with "debug/" and has no leading "/"; it may end in `*`.
    DebugCommand(std::string_view path, Handler handler) : Registered(this), path(path), handler(handler) {}

    std::string_view path;
    Handler handler;
};

/// Whether a path is a developer command's, served or not.
bool IsDebugPath(std::string_view path);

} // namespace drevan::sandbox
