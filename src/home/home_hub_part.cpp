#include "battle/flow/battle_info.h"
#include "home/footer/footer_message_data.h"
#include "home/home_data.h"
#include "home/home_info.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_player.h"
#include "story/quests/campaign_data.h"
#include "ui/tips/tips.h"
#include "units/items/item_data.h"

namespace drevan {

HomeHubPart::HomeHubPart()
    : homeInfo(std::make_shared<HomeInfo>()),
      homeData(std::make_shared<HomeData>()),
      campaignData(std::make_shared<CampaignData>()),
      eventMassageData(std::make_shared<FooterMessageData>()) {}

void HomeHubPart::StartTips() {
    tipsController = TipsController::CreateInstance();
}

void HomeHubPart::ForgetNextHome() {
    homeInfo = std::make_shared<HomeInfo>();
}

int PlayerHubPart::GetLaboNeedItemCount(const ItemData* item) const {
    const LaboNeedItemCount& needs = HomeHub().homeData->laboNeedItemCount;
    const std::array rows = {needs.Common, needs.Designated, needs.Event};
    if (!item || size_t(item->GetEquipMaterialType()) >= rows.size() || item->rarity < Rarity::Rare) {
        return 0;
    }
    const RarityValue& row = rows[size_t(item->GetEquipMaterialType())];
    if (item->rarity >= Rarity::SSRare) {
        return row.SSR;
    }
    return item->rarity >= Rarity::SRare ? row.SR : row.R;
}

void BattleStartHubPart::ResetBattleQuestInfo() {
    BattleHub().battleInfo->Reset();
    HomeHub().homeInfo->ResetQuest();
}

} // namespace drevan
