// Commands that look at the pictures behind the menus.

#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "driver/client.h"
#include "driver/command.h"
#include "engine/ui/raw_image.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

/// Whether the layer shows a picture.
bool Shows(int layer) {
    // Without a manager the layer counts as empty, so a wait for `empty` ends at once while a wait
    // for `shown` goes on.
    if (!Bg2DManager::IsExist()) {
        return false;
    }
    const Bg2DManager& manager = Bg2DManager::Instance();
    const auto key = Bg2DManager::Layer(layer);
    // The number is cast to the enum unchecked, so it has to be tested before it indexes the
    // manager.
    if (!manager.IsValidLayer(key)) {
        throw Failure(fmt::format("there is no background layer {}", layer));
    }
    const Ref<RawImage> image = manager[key];
    return image->enabled() && image->texture();
}

void ExpectBackground(Client& client, const Line& line) {
    const int layer = ReadInt(line.words[0].text);
    const bool shown = line.words.at(1).text == "shown";
    // A missing second word has already made `at(1)` throw above, so plain indexing is enough
    // here.
    if (!shown && line.words[1].text != "empty") {
        throw Failure("say `shown` or `empty`");
    }
    if (!client.WaitUntil(Client::Patience(line), [&] { return Shows(layer) == shown; })) {
        // The wait ran out, so the layer is in the opposite state: a failed wait for `shown`
        // reports "empty".
        throw Failure(fmt::format("background layer {} is {}", layer, shown ? "empty" : "shown"));
    }
}

const Command expectBackground("expect-background LAYER shown|empty [within=TIME]",
                               "waits until that layer of the menus' background shows a picture, or none",
                               ExpectBackground);

} // namespace
} // namespace drevan::drive
