// Commands that look at the gacha's pictures from the web.

#include "assets/loaders/banner_utill.h"
#include "driver/client.h"
#include "driver/command.h"
#include "driver/target.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/raw_image.h"
#include "gacha/gacha_lineup.h"
#include "gacha/gasha_data.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_gacha.h"
#include "shell/shared_objects_managers.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

/// The addresses of the gacha's banners and page pictures that contain `fragment`.
std::vector<std::string> Addresses(std::string_view fragment) {
    std::vector<std::string> found;
    // Before the gacha is loaded there are no addresses, so no image can match and the command
    // goes on waiting instead of failing.
    if (!HubExists() || !GachaHub().gachaLineup) {
        return found;
    }
    for (const auto& gasha : Gachas().gashaDatas) {
        // Either picture of a gacha will do, and each address is tested by itself, so one gacha
        // can add two entries.
        for (const std::string* url : {&gasha->bannerURL, &gasha->promotionBannerURL}) {
            if (url->find(fragment) != std::string::npos) {
                found.push_back(*url);
            }
        }
    }
    return found;
}

/// Whether the image shows, undimmed, the picture of one of the addresses.
bool ShowsOneOf(const Match& match, const std::vector<std::string>& addresses) {
    const Ref<RawImage> image = match.object->GetComponent<RawImage>();
    if (!image) {
        // Thrown, not returned as false: a target without a RawImage is a mistake in the script,
        // which more waiting would not mend.
        throw Failure(fmt::format("{} is no picture", match.object->name()));
    }
    // An image without a texture is ruled out first, so that it cannot equal an empty result of
    // the lookup. Any tint or transparency makes the colour differ from white, so a picture still
    // fading in does not count yet.
    return image->texture() && image->color() == kWhite && std::ranges::any_of(addresses, [&](const auto& url) {
               return ManagerHub().bannerUtill->TryGetValue(url) == image->texture();
           });
}

void ExpectBanner(Client& client, const Line& line) {
    const Target target(line);
    const std::string fragment = line.words.at(1).text;
    const auto holds = [&] {
        // Both lists are made anew at each check, since the images and the lineup may appear
        // during the wait.
        const std::vector<Match> matches = target.Find();
        const std::vector<std::string> addresses = Addresses(fragment);
        // all_of is true of an empty list, so without the first test a target that is not on the
        // screen would pass. With three matches of which two show the picture, the wait goes on.
        return !matches.empty() &&
               std::ranges::all_of(matches, [&](const Match& match) { return ShowsOneOf(match, addresses); });
    };
    if (!client.WaitUntil(Client::Patience(line), holds)) {
        throw Failure(fmt::format("{} does not show the picture of {}", target.ToString(), fragment));
    }
}

const Command expectBanner("expect-banner T ADDRESS [in=PATH] [nth=N] [within=TIME]",
                           "waits until each image of T shows the gacha's picture whose web address contains ADDRESS",
                           ExpectBanner);

} // namespace
} // namespace drevan::drive
