/*
 * Keeps the journey commands by name and finds the one that a line asks for. A Command registers
 * itself when it is made, under the first word of its usage; For looks it up and has Accepts hold
 * the line against that usage.
 */
#include "driver/command.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <fmt/format.h>

namespace drevan::drive {
namespace {

// A static inside the function is made at first use, so commands defined in other files can
// register in whatever order their constants are set up.
std::map<std::string, const Command*>& Commands() {
    static std::map<std::string, const Command*> commands;
    return commands;
}

void Register(const std::string& usage, const Command* command) {
    if (!Commands().emplace(usage.substr(0, usage.find(' ')), command).second) {
        throw std::logic_error("two journey commands are named as in: " + usage);
    }
}

} // namespace

Command::Command(std::string usage, std::string help, InClient run)
    : inClient(std::move(run)), _usage(std::move(usage)), _help(std::move(help)) {
    Register(_usage, this);
}

Command::Command(std::string usage, std::string help, InDriver run)
    : inDriver(std::move(run)), _usage(std::move(usage)), _help(std::move(help)) {
    Register(_usage, this);
}

const Command& Command::For(const Line& line) {
    const auto found = Commands().find(line.command);
    if (found == Commands().end()) {
        throw Failure(fmt::format("unknown command '{}'", line.command));
    }
    if (!found->second->Accepts(line)) {
        throw Failure("usage: " + found->second->_usage);
    }
    return *found->second;
}

std::string Command::Help() {
    std::string help;
    for (const auto& [name, command] : Commands()) {
        if (!command->_help.empty()) {
            help += fmt::format("  {}\n      {}\n", command->_usage, command->_help);
        }
    }
    return help;
}

// `expect-area-fight-order ORIGIN INDEX` gives 2 for both bounds; a word in brackets, such as
// `[swapped]`, raises only `most`. A usage ending in `...` lifts the upper bound and the check of
// options, but not the lower bound.
bool Command::Accepts(const Line& line) const {
    const bool open = _usage.ends_with("...");
    size_t least = 0;
    size_t most = 0;
    for (const Word& word : Line::Parse(_usage).words) {
        if (word.text != "..." && word.text.find('=') == std::string::npos) {
            ++most;
            least += word.text.starts_with('[') ? 0 : 1;
        }
    }
    const auto known = [&](const auto& option) { return _usage.find("[" + option.first + "=") != std::string::npos; };
    return line.words.size() >= least &&
           (open || (line.words.size() <= most && std::ranges::all_of(line.options, known)));
}

} // namespace drevan::drive
