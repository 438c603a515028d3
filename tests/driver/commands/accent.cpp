// A screen keeps one accent action: the buttons drawn with the accent's gradient face.

#include "driver/client.h"
#include "driver/command.h"
#include "driver/view.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

#include <fmt/format.h>

#include <set>

namespace drevan::drive {
namespace {

constexpr int kSteadyFrames = 60;

/// The visible buttons whose face is a gradient, as only the accent style draws one.
size_t CountAccentButtons() {
    std::set<SceneObject*> accents;
    for (const Sight& sight : Look()) {
        const auto* image = dynamic_cast<const Image*>(sight.graphic);
        if (image && image->fillColor && image->bottomColor && sight.object->GetComponent<Button>()) {
            accents.insert(sight.object);
        }
    }
    return accents.size();
}

void ExpectAccentButtons(Client& client, const Line& line) {
    // Rows fade and pop in one after another: the count has to hold for a while, not for one frame.
    const size_t wanted = size_t(ReadInt(line.words.at(0).text));
    int held = 0;
    const auto steady = [&] {
        held = CountAccentButtons() == wanted ? held + 1 : 0;
        return held >= kSteadyFrames;
    };
    if (!client.WaitUntil(Client::Patience(line), steady)) {
        throw Failure(fmt::format("{} accent buttons are shown", CountAccentButtons()));
    }
}

const Command expectAccentButtons("expect-accent-buttons N [within=TIME]",
                                  "waits until that many accent buttons are shown", ExpectAccentButtons);

} // namespace
} // namespace drevan::drive
