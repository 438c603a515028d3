/*
 * Hands the invasion code a maker of links that read and set the current area fight in the hub's
 * shared state.
 */
#include "areafight/area_fight_data_info.h"
#include "invasion/model/event_mode_links.h"
#include "shell/shared_objects_area_fight.h"

namespace drevan {
namespace {

/// Answers the invasion's pages from the hub's area fight state.
class HubInvasionAreaFightLink final : public InvasionAreaFightLink {
public:
    std::shared_ptr<AreaFightData> CurrentAreaFight() override {
        const auto& state = AreaFightHub().areaFightData;
        // Without area fight state the answer is null, so callers must be ready for no fight.
        return state ? state->CurrentAreaFight() : nullptr;
    }

    void SelectAreaFight(int areaFightId) override { AreaFightHub().areaFightData->areaFightId = areaFightId; }
};

const InvasionAreaFightLink::Maker pages{
    []() -> std::unique_ptr<InvasionAreaFightLink> { return std::make_unique<HubInvasionAreaFightLink>(); }};

} // namespace
} // namespace drevan
