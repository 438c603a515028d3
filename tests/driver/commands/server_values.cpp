// Commands that carry what the sandbox answers into the game, for values that a journey cannot know beforehand, such
// as another player's id.

#include "driver/command.h"
#include "driver/journey.h"
#include "support/sandbox_process.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

void FillReply(Journey& journey, const Line& line) {
    if (line.words.size() < 2) {
        throw Failure("it needs a field and a sandbox command");
    }
    std::string command;
    for (size_t i = 1; i < line.words.size(); ++i) {
        command += (i > 1 ? " " : "") + line.words[i].text;
    }
    const std::string reply = journey.sandbox().Command(command);
    const std::string first = reply.substr(0, reply.find(' '));
    if (first.empty()) {
        throw Failure("the sandbox answered nothing");
    }
    const Word& target = line.words[0];
    journey.client().Run(fmt::format("fill {} {}", target.quoted ? Quoted(target.text) : target.text, Quoted(first)));
}

const Command fillReply("fill-reply TARGET COMMAND ...",
                        "runs the sandbox command and fills the field with the first word of its reply", FillReply);

} // namespace
} // namespace drevan::drive
