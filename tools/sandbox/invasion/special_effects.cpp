// The units that are stronger in the event's battles: "specialEffects" of the invasion's document, for the whole
// event.
#include "sandbox/invasion/war.h"

namespace drevan::sandbox {
namespace {

constexpr int kDay = 86'400;

void AddSpecialEffects(const Account& account, Json& invasion) {
    World& world = account.world();
    const Json& settings = InvasionSettings(world);
    Json areas = settings.at("specialEffects");
    for (Json& area : areas) {
        for (Json& target : area.at("areaEffect")) {
            target["releaseUtcTime"] = world.now() - kDay;
            target["expireUtcTime"] = world.now() + settings.at("days").get<int>() * kDay;
            if (!target.contains("areaParam")) {
                target["areaParam"] = Json::array();
            }
            if (!target.contains("addAbilityIdList")) {
                target["addAbilityIdList"] = Json::array();
            }
        }
    }
    invasion["statusEffect"] = std::move(areas);
}

const InvasionShare specialEffects(AddSpecialEffects);

} // namespace
} // namespace drevan::sandbox
