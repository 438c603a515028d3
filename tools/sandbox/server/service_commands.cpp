/*
 * Registers the console commands that move the server's time, raise a data revision, close the
 * service or set the oldest client version. The time belongs to the World, the rest to the shared
 * ServiceState. The handlers do not commit; their caller does so once it has found no words left
 * over.
 */
#include "engine/core/strings.h"
#include "sandbox/core/command.h"
#include "sandbox/core/service.h"

namespace drevan::sandbox {
namespace {

/// Reads "90", "15m", "2h" or "1d", with any sign, as seconds.
std::int64_t ReadSeconds(std::string text) {
    // "2h" gives 2 * 3600 = 7200 and "-1d" gives -86400; without a letter the number is already in
    // seconds.
    static const std::map<char, int> units = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    std::int64_t unit = 1;
    if (units.contains(text.back())) {
        unit = units.at(text.back());
        text.pop_back();
    }
    const auto count = ParseInt(text);
    Require(count.has_value(), Malformed, "not a length of time");
    return *count * unit;
}

std::string Clock(World& world, Words& words) {
    if (!words.empty()) {
        const std::string word = words.Next();
        // Only a sign makes the time relative: "+15m" adds 900 to the present time, while "15m"
        // sets the clock to 900.
        const bool relative = word.starts_with('+') || word.starts_with('-');
        const std::int64_t time = ReadSeconds(word) + (relative ? world.now() : 0);
        // Checked while still 64 bits wide, before the cast to int could change the value.
        Require(time > 0 && time < World::kForever, Malformed, "that time is out of range");
        world.SetNow(static_cast<int>(time));
    }
    return std::to_string(world.now());
}

std::string Revision(World& world, Words& words) {
    auto& service = world.Shared<ServiceState>();
    const std::string which = words.Next();
    // Without this check, any word but "master" would raise the asset revision.
    Require(which == "master" || which == "asset", Malformed, "say master or asset");
    // The increment comes first, so the reply is the new number.
    return std::to_string(++(which == "master" ? service.masterVersion : service.assetVersion));
}

std::string Maintenance(World& world, Words& words) {
    const std::string message = words.Rest();
    world.Shared<ServiceState>().maintenance = message == "off" ? std::nullopt : std::optional(message);
    return "";
}

std::string MinimumVersion(World& world, Words& words) {
    world.Shared<ServiceState>().minimumVersion = words.Next();
    return "";
}

const Command commands[] = {
    {"clock [+N|-N|UNIX]", "tell or move the server's time; N is seconds, or ends in m, h or d", Clock},
    {"revision master|asset", "raise a data revision", Revision},
    {"maintenance MESSAGE|off", "close the service, or open it again", Maintenance},
    {"minversion VERSION", "turn older clients away", MinimumVersion},
};

} // namespace
} // namespace drevan::sandbox
