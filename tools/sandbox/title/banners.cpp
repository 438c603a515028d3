#include "sandbox/core/contributions.h"

namespace drevan::sandbox {
namespace {

Json Banner(const World& world, int id, const std::string& picture, const std::string& jump) {
    return {{"id", id},
            {"bannerURL", world.Url(world.language() + "/title/" + picture + ".png")},
            {"priority", -id},
            {"jumpScene", jump},
            {"releaseTimeList", Json::array({{{"releaseUtcTime", 0}, {"expireUtcTime", World::kForever}}})}};
}

const StartupShare banners([](Call& call, Json& answer) {
    answer["titleBanners"] = {Banner(call, 1, "lamps", "webview,lamps"),
                              Banner(call, 2, "support", "directURL," + call.PageUrl("info/support"))};
});

} // namespace
} // namespace drevan::sandbox
