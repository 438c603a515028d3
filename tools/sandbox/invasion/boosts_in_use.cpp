#include "sandbox/core/command.h"
#include "sandbox/invasion/war.h"

#include <algorithm>

// The boosts that a player has in use. They are bought in a window that this sandbox does not serve yet, so a journey
// puts them in place with a command.
namespace drevan::sandbox {
namespace {

/// One boost in use: the content it helps, its ability and when it runs out.
struct BoostInUse {
    int category = 0;
    int ability = 0;
    int expireUtcTime = 0;
};
STORED(BoostInUse, category, ability, expireUtcTime);

struct BoostsInUse {
    std::vector<BoostInUse> boosts;
};
STORED(BoostsInUse, boosts);

constexpr std::pair<std::string_view, int> kCategories[] = {
    {"event", 1}, {"pvp", 2}, {"raid", 3}, {"dispatch", 4}, {"legions", 5}};

std::string UseBoost(World& world, Words& words) {
    const std::string name = words.Next();
    const auto category = std::ranges::find(kCategories, name, &std::pair<std::string_view, int>::first);
    Require(category != std::end(kCategories), Malformed, "the categories are event, pvp, raid, dispatch and legions");
    const int ability = words.Int();
    const int seconds = words.Int();
    Require(seconds > 0, Malformed, "a boost lasts a positive number of seconds");
    auto& boosts = CurrentAccount(world).State<BoostsInUse>().boosts;
    boosts.push_back({category->second, ability, world.now() + seconds});
    return "";
}

const Command boost("boost event|pvp|raid|dispatch|legions ABILITY SECONDS",
                    "gives the player a boost in use of that ability, for that long", UseBoost);

} // namespace

Json BoostsInUseJson(const Account& account) {
    Json list = Json::array();
    const auto& boosts = account.State<BoostsInUse>().boosts;
    for (size_t i = 0; i < boosts.size(); ++i) {
        list.push_back({{"contentId", boosts[i].category},
                        {"effectId", boosts[i].ability},
                        {"effectShopId", int(i) + 1},
                        {"expireUtcTime", boosts[i].expireUtcTime}});
    }
    return list;
}

} // namespace drevan::sandbox
