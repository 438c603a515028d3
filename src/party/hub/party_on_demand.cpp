#include "assets/ondemand/on_demand_list.h"
#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "ui/pages/modes/party.h"
#include "units/party/party_data.h"
#include "units/player/player_data.h"

namespace drevan::OnDemand {
namespace {

/// The portraits and voices of the deck that the party page opens on.
class OnDemandListParty : public OnDemandListBase {
public:
    std::shared_ptr<IOnDemand> GetAssetBundleLists() override { return Player().SelectQuestPartyData(); }

    Routine OnDevelop() override {
        if (Bg2DManager::IsExist()) {
            Bg2DManager::Instance().UnsetBg(Bg2DManager::Layer::Bg_1);
        }
        return {};
    }
};

const Hook<OnDemandListParty> party(transit::Party_PartyEditTop);

} // namespace
} // namespace drevan::OnDemand
