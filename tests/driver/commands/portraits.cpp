// Commands that look at the large portraits of units.

#include "driver/client.h"
#include "driver/command.h"
#include "engine/scene/scene.h"
#include "ui/widgets/alpha_mask_graphic.h"
#include "units/portraits/portrait2d_behavior.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

/// Whether a portrait on the screen has its picture: one that is still loading, or was let go, has none.
bool AnyPortraitShown() {
    for (const Ref<Portrait2DBehavior>& portrait : Scenes::FindComponents<Portrait2DBehavior>()) {
        for (const Ref<AlphaMaskGraphic>& picture : portrait->object().GetComponentsInTree<AlphaMaskGraphic>()) {
            if (picture->enabled() && picture->texture()) {
                return true;
            }
        }
    }
    return false;
}

void ExpectPortrait(Client& client, const Line& line) {
    const bool shown = line.words.at(0).text == "shown";
    if (!shown && line.words[0].text != "empty") {
        throw Failure("say `shown` or `empty`");
    }
    if (!client.WaitUntil(Client::Patience(line), [&] { return AnyPortraitShown() == shown; })) {
        throw Failure(fmt::format("a portrait is {}", shown ? "not shown" : "still shown"));
    }
}

const Command expectPortrait("expect-portrait shown|empty [within=TIME]",
                             "waits until a unit's large portrait on the screen has its picture, or none has",
                             ExpectPortrait);

} // namespace
} // namespace drevan::drive
