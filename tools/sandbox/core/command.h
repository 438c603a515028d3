#pragma once

#include <string>
#include <string_view>

#include "sandbox/core/registered.h"
#include "sandbox/core/words.h"
#include "sandbox/core/world.h"

namespace drevan::sandbox {

/// A control command, which is what a journey's `server ...` line runs. It returns its reply, or refuses.
struct Command : Registered<Command> {
    using Handler = std::string (*)(World&, Words&);

    /// The first word of `usage` is the command's name.
    Command(std::string_view usage, std::string_view help, Handler handler)
        : Registered(this), usage(usage), help(help), handler(handler) {}

    std::string_view usage;
    std::string_view help;
    Handler handler;
};

/// The account last prepared or logged in; refuses when there is none.
Account& CurrentAccount(World& world);

} // namespace drevan::sandbox
