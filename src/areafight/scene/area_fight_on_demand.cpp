#include "areafight/area_fight_data_info.h"
#include "areafight/deck/area_fight_decks.h"
#include "areafight/map/map_info.h"
#include "assets/ondemand/on_demand_list.h"
#include "shell/shared_objects_area_fight.h"
#include "units/params/chara_resource.h"

namespace drevan::OnDemand {
namespace {

/// Before the fight's scene: its stage, both sides' portraits and voices (the cut-ins and the victory show them),
/// and the stage's picture and grid.
class OnDemandListAreaFight : public OnDemandListBase {
public:
    Routine OnPrepare() override { return AreaFightHub().LoadAreaFightStage(AreaFightHub().areaFightData->stageId); }

    std::shared_ptr<IOnDemand> GetAssetBundleLists() override {
        CharaResource units;
        for (const bool isPlayer : {true, false}) {
            if (const auto deck = AreaFight::Party::CreateParty(isPlayer)) {
                units.Register(*deck, CharaResource::Attr::AllPortrait);
            }
        }
        auto packed = std::make_shared<PackedOnDemand>();
        packed->Packed(units);
        if (const auto& background = AreaFightHub().areaFightData->mapBgInfo) {
            packed->Packed(*background);
        }
        return packed;
    }
};

const Hook<OnDemandListAreaFight> areaFight(SceneNames::AreaFightMain);

} // namespace
} // namespace drevan::OnDemand
