#pragma once

#include "driver/line.h"

#include <functional>

namespace drevan::drive {

class Client;
class Journey;

/// A journey command. Define one as a constant at namespace scope, in any file under tests/driver/, and it registers
/// itself:
///
///     const Command back("back", "presses the back key", [](Client& client, const Line&) { ... });
///
/// The first word of `usage` is the name. The rest is checked against each line: `WORD`, `[OPTIONAL]`,
/// `[option=VALUE]`, and `...` for anything. A command fails the journey by throwing. One without help is the driver's
/// own business.
class Command {
public:
    using InClient = std::function<void(Client&, const Line&)>;
    using InDriver = std::function<void(Journey&, const Line&)>;

    /// Runs inside the client's process, between frames.
    Command(std::string usage, std::string help, InClient run);
    /// Runs in the driver, which owns the processes.
    Command(std::string usage, std::string help, InDriver run);
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    /// The command of a line whose arguments fit its usage. Throws a Failure otherwise.
    static const Command& For(const Line& line);
    /// One line for each command.
    static std::string Help();

    const InClient inClient;
    const InDriver inDriver;

private:
    bool Accepts(const Line& line) const;

    std::string _usage;
    std::string _help;
};

} // namespace drevan::drive
