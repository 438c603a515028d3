// Texts that one client shows and a later line uses, such as a code issued on one device and typed on another.

#include "driver/client.h"
#include "driver/command.h"
#include "driver/journey.h"
#include "driver/target.h"
#include "driver/view.h"
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

/// The texts shown within the first match, in reading order, one space apart.
std::string ShownText(const Target& target) {
    const std::vector<Match> matches = target.Find();
    if (matches.empty()) {
        return {};
    }
    std::string shown;
    for (const Sight& sight : Look()) {
        if (!sight.text.empty() && sight.object->IsWithin(*matches.front().object)) {
            shown += (shown.empty() ? "" : " ") + sight.text;
        }
    }
    return shown;
}

void TextOf(Client& client, const Line& line) {
    const Target target(line);
    std::string shown;
    if (!client.WaitUntil(Client::Patience(line), [&] { return !(shown = ShownText(target)).empty(); })) {
        throw Failure(target.ToString() + " shows no text");
    }
    client.Answer(shown);
}

void Remember(Journey& journey, const Line& line) {
    const std::string& name = line.words.at(0).text;
    if (line.words.at(0).quoted || name.empty() || name.find_first_of("$ ") != std::string::npos) {
        throw Failure("a remembered text needs a plain name");
    }
    const std::string rest = line.rest();
    journey.Remember(name, journey.client().Run("text-of " + rest.substr(rest.find(name) + name.size())));
}

const Command textOf("text-of TARGET [in=PATH] [nth=N] [within=TIME]", "", TextOf);

const Command remember("remember NAME TARGET [in=PATH] [nth=N] [within=TIME]",
                       "keeps the text that the target shows as $NAME for the lines after it, on any client", Remember);

} // namespace
} // namespace drevan::drive
