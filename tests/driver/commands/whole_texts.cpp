// Texts that the game fills in, names and counts, shown whole: the layouts' own texts are checked by themselves,
// but only a running game shows what the server and the tables put there.

#include "driver/client.h"
#include "driver/command.h"
#include "driver/target.h"
#include "driver/text_fit.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace drevan::drive {
namespace {

constexpr int kRestFrames = 4;

/// What is wrong with how the text shows its words, or nothing; `least`, when above 0, is the smallest size that the
/// journey lets it be drawn at, as body text's on a small phone.
std::string Fault(Text& text, float least) {
    if (DrawnPastReading(text) || DrawnSize(text) < least - 0.05f) {
        return fmt::format("is drawn at {:.1f} of {}", DrawnSize(text), text.maxSize());
    }
    const Rect own = text.object().rect()->bounds();
    if (CutShort(text)) {
        return fmt::format("is cut short with an ellipsis in {:.0f} x {:.0f}", own.width, own.height);
    }
    const Rect words = WholeWords(text);
    const Vec2 over = glm::max(own.min() - words.min(), words.max() - own.max());
    if (glm::any(glm::greaterThan(over, Vec2(1)))) {
        return fmt::format("needs {:.0f} x {:.0f} but has {:.0f} x {:.0f}", words.width, words.height, own.width,
                           own.height);
    }
    return {};
}

void ExpectWhole(Client& client, const Line& line) {
    const Target target(line);
    const std::string atLeast = line.Option("least");
    const float least = atLeast.empty() ? 0.0f : float(ReadInt(atLeast));
    std::vector<Match> found;
    int resting = 0;
    const bool rested = client.WaitUntil(Client::Patience(line), [&] {
        std::vector<Match> now = target.Find();
        const bool same = !now.empty() && std::ranges::equal(now, found, {}, &Match::bounds, &Match::bounds);
        resting = same ? resting + 1 : 0;
        found = std::move(now);
        return resting >= kRestFrames;
    });
    if (!rested) {
        throw Failure(target.ToString() + " was not visible and still");
    }
    for (const Match& match : found) {
        for (const Ref<Text>& text : match.object->GetComponentsInTree<Text>()) {
            if (!text->enabled() || text->plainText().empty()) {
                continue;
            }
            if (const std::string fault = Fault(*text, least); !fault.empty()) {
                throw Failure(fmt::format("{} \"{}\" {}", text->object().path(), text->plainText(), fault));
            }
        }
    }
}

const Command
    expectWhole("expect-whole TARGET [least=N] [in=PATH] [nth=N] [within=TIME]",
                "waits until it is visible and still; then each text in it must show all its words, none "
                "cut with an ellipsis or run out of its rectangle, at a size that can still be read, and with "
                "least no smaller than N canvas units",
                ExpectWhole);

} // namespace
} // namespace drevan::drive
