#include "sandbox/core/contributions.h"

namespace drevan::sandbox {
namespace {

Json Banner(const World& world, int id, int priority, const std::string& picture, const std::string& jump) {
    return {{"id", id},
            {"bannerURL", world.Url(world.language() + "/home/" + picture + ".png")},
            {"priority", priority},
            {"jumpScene", jump},
            {"releaseTimeList", Json::array({{{"releaseUtcTime", 0}, {"expireUtcTime", World::kForever}}})}};
}

/// The strip on the home top: two news pages and the help desk.
const PlayerDataShare banners([](Account& account, Json& data) {
    const World& world = account.world();
    data["homeBanners"] = {Banner(world, 1, 30, "lamps", "webview,lamps"),
                           Banner(world, 2, 20, "market", "webview,news"),
                           Banner(world, 3, 10, "support", "directURL," + world.PageUrl("info/support"))};
});

} // namespace
} // namespace drevan::sandbox
