/*
 * Looks a group up by the text of its id, as JSON keys are strings, and answers with its current
 * window or an endless one.
 */
#include "sandbox/events/event_windows.h"

namespace drevan::sandbox {

Json EventReleaseTimes(World& world, const Json& group) {
    const Json& windows = world.tables().Document("sandbox_events").at("windows");
    const std::string id = group.at("id").dump();
    if (!windows.contains(id)) {
        return Json::array({{{"releaseUtcTime", 0}, {"expireUtcTime", World::kForever}}});
    }
    const int length = windows.at(id).at("hours").get<int>() * 3'600;
    // Integer division cuts the present down to a multiple of the length: with 6 hours the length
    // is 21600, and a present of 50000 gives start 43200 and expiry 64799.
    const int start = world.now() / length * length;
    return Json::array({{{"releaseUtcTime", start}, {"expireUtcTime", start + length - 1}}});
}

int EventUnlockType(World& world, const Json& group) {
    constexpr int kSudden = 1;
    const Json& windows = world.tables().Document("sandbox_events").at("windows");
    const std::string id = group.at("id").dump();
    return windows.contains(id) && windows.at(id).value("sudden", false) ? kSudden : 0;
}

} // namespace drevan::sandbox
