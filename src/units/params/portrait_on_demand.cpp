/*
 * Supplies the on-demand asset list for the units selected at the party hub. The list is hooked to
 * the unit-detail transitions and can also be made by calling SelectedPortraits. It reads the
 * selection when asked for its bundles and clears it in OnDevelop, so the bundles must be asked
 * for first.
 */
#include "units/params/portrait_on_demand.h"
#include "shell/shared_objects_parties.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/result.h"
#include "ui/pages/modes/shop.h"
#include "units/params/chara_param.h"
#include "units/params/chara_resource.h"

namespace drevan::OnDemand {
namespace {

/// The portraits and voices of the units selected at the hub.
class OnDemandListSelectedPortrait : public OnDemandListBase {
public:
    std::shared_ptr<IOnDemand> GetAssetBundleLists() override {
        const auto resource = std::make_shared<CharaResource>();
        resource->Register(PartyHub().GetSelectedCharacter(), CharaResource::Attr::AllPortrait);
        return resource;
    }

    Routine OnDevelop() override {
        // Clearing keeps a later list from picking up units that were selected for an earlier one.
        PartyHub().ClearSelectedCharacter();
        return {};
    }
};

using namespace transit;
const Hook<OnDemandListSelectedPortrait> details(Home_HomeUnitDetail, Gasha_GashaUnitDetail, Gasha_GashaTopUnitDetail,
                                                 Result_ResultUnitDetail, Shop_PointShopUnitDetail);

} // namespace

std::shared_ptr<OnDemandListBase> SelectedPortraits() {
    return std::make_shared<OnDemandListSelectedPortrait>();
}

} // namespace drevan::OnDemand
