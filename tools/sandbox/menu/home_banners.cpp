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

/// The strip on the home top: two news pages (the market's links to the token exchange), the help desk, and jumps to
/// the token exchange and to the shop.
const PlayerDataShare banners([](Account& account, Json& data) {
    const World& world = account.world();
    data["homeBanners"] = {Banner(world, 1, 30, "lamps", "webview,lamps"),
                           Banner(world, 2, 20, "market", "webview,market"),
                           Banner(world, 3, 10, "support", "directURL," + world.PageUrl("info/support")),
                           Banner(world, 4, 8, "tokens", "Shop_PointShop,1"), Banner(world, 5, 6, "shop", "501")};
});

} // namespace
} // namespace drevan::sandbox
