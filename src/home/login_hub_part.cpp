/*
 * Spreads the server's player data over the shared hub and keeps the shop campaigns, the account
 * handover and the home reload that depend on it. ApplyGetPlayerData is the centre: it fills the
 * home data and possessions first, then the optional parts, then quests and invasion. Some parts
 * are replaced on each answer, while others keep their old value when the answer lacks them.
 * ReloadHome requests fresh data and feeds it through the same method before changing scene.
 */
#include "api/login/login_bonus.h"
#include "api/time/time_manager.h"
#include "data/save/local_saved_objects.h"
#include "data/save/save_data.h"
#include "gacha/gacha_lineup.h"
#include "home/home_data.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/invasion_records.h"
#include "shell/player/game_params.h"
#include "shell/shared_objects.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_calls.h"
#include "story/quests/quest_utill.h"
#include "units/items/item_effects.h"
#include "units/player/player_data.h"
#include "units/player/player_data_call.h"

namespace drevan {
namespace {

/// A part that the answer lacks stays as it was.
template <class T>
void Take(std::shared_ptr<T>& kept, const std::shared_ptr<T>& received) {
    if (received) {
        kept = received;
    }
}

void ApplyHomeData(SharedObjects& hub, const PlayerDataResponse& res) {
    hub.HomeBanner = res.homeBanners;
    hub.gachaLineup->gachaDrawToken = res.gachaDrawToken;
    const auto gachas = res.gachas.As<GashaDataList>();
    // An answer without gachas empties the list; it doesn't keep the old one as Take does.
    hub.gachaLineup->gashaDatas = gachas ? *gachas : GashaDataList();
    hub.homeData->loginBonusData = res.loginBonusData;
    hub.exchangeInfos = res.exchangeInfo;
    hub.itemEffects->SetEffectItems(res.itemEffects);
    hub.homeData->laboNeedItemCount = res.labo;
}

// The profile survives an answer that lacks it, but missing units become an empty list.
void ApplyPossessions(PlayerData& player, const PlayerDataResponse& res) {
    if (res.player) {
        player.userData = *res.player;
    }
    player.SetIsAnnouncement(res.isAnnouncement);
    player.SetItemList(res.items);
    player.SetUnitList(res.units.value_or(ServerUnitList()));
    player.SetPartyData(res.decks);
    player.SetAreaFightPartyData(res.areaFightDecks);
    player.PictureBooks = res.pictureBooks;
}

// Copies only the fields set here into a fresh object, so the others keep their defaults. The
// group ids pass through the quest masters before the conversion sees them.
std::shared_ptr<QuestManagerData> ConvertQuests(const QuestManagerData& quests) {
    const auto data = std::make_shared<QuestManagerData>();
    // Taken from the server rather than left at 0: at 0 the event pages would refuse every daily group.
    data->lastDailySneakLimit = quests.lastDailySneakLimit;
    data->storyQuest = quests.storyQuest;
    data->activeQuestGroupIds = QuestMasters().GetValidActiveQuestGroupIds(quests.activeQuestGroupIds);
    return QuestUtill::GetServerDataConvert(data);
}

} // namespace

// The hub's playerData, homeData, gachaLineup, itemEffects and invasionInfo are dereferenced
// untested, so they must exist before the first call.
void LoginHubPart::ApplyGetPlayerData(const PlayerDataResponse& res) {
    SharedObjects& hub = Hub();
    ApplyHomeData(hub, res);
    ApplyPossessions(*hub.playerData, res);
    Take(hub.gameParams, res.gameParams);
    Take(hub.campaignData, res.campaigns);
    Take(hub.eventMassageData, res.eventMessage);
    // Has to follow the Take of the event message, so that a new list is used if one came. Without
    // one the kept message is applied again, so one must have been received at some time.
    hub.ApplyShopCampaign(hub.eventMassageData->shopDetailList);
    hub.UpdateUserInfo();
    // Quests that are absent or can't be read as this type leave the earlier quest data in place.
    if (const auto quests = res.quests.As<QuestManagerData>()) {
        hub.questData = ConvertQuests(*quests);
    }
    hub.invasionInfo->SetMovieFlg(res.movieFlg);
    if (const auto invasion = res.invasionInfo.As<InvResInvasion>()) {
        hub.ApplyGetInvasionInfo(*invasion);
    }

    // Without the list nothing says which units are gone, so every weapon-material mark stays.
    if (res.units) {
        std::vector<int64_t> serials;
        for (const auto& unit : *res.units) {
            // An empty entry is passed on as 0 instead of being dereferenced.
            serials.push_back(unit ? unit->no : 0);
        }
        SaveData::Get().ClampMixAlert(serials);
    }
}

void HomeHubPart::ReloadHome() {
    // The scene is noted before the request, because another one may be active by the time the
    // answer arrives.
    const std::string scene = SceneNames::GetActiveScene();
    QvApi::Call_login_home(QvApi::Create_login_home(),
                           Hub().Bind([scene](bool success, std::shared_ptr<Response_home_login> res) {
                               if (success) {
                                   // The data goes in before the scene change, so the home scene
                                   // is entered with the new values. On failure neither happens
                                   // and the player stays put.
                                   Hub().ApplyGetPlayerData(*res);
                                   Hub().OnChangeScene(scene, SceneNames::Home);
                               }
                           }));
}

void ShopHubPart::ApplyShopCampaign(const std::vector<ShopCampaign>& campaign) {
    Hub().shopCampaign = campaign;
}

// The campaign list goes to the hub's own copy, which IsShopCampaign reads; the shop part goes
// into the event message.
void ShopHubPart::ApplyShopCampaignAfterBoughtMorrowGem(const ShopButtonAndCampaign& eventMessage) {
    ApplyShopCampaign(eventMessage.shopDetailList);
    Hub().eventMassageData->shop = eventMessage.shop;
}

// The category must match and the present time must lie in the campaign's window, so a campaign
// that has run out stops counting without a new answer.
bool ShopHubPart::IsShopCampaign(int category) const {
    return std::ranges::any_of(Hub().shopCampaign, [category](const ShopCampaign& campaign) {
        return campaign.category == category && TimeManager::IsOpen(campaign.releaseUtcTime, campaign.expireUtcTime);
    });
}

// The old save is deleted before the new ids are written, so the deletion can't take them with it.
void LoginHubPart::InheritOperation(const std::string& newUserId, const std::string& newUuid) {
    SaveData::Get().Delete();
    LocalSavedObjects::SaveUserIdAndUuid(newUserId, newUuid, "");
}

// The list holds categories as plain numbers, hence the cast; an empty list gives false. The
// menu's user page asks this to decide on its monthly row.
bool LoginHubPart::IsExistMonthlyLoginBonus() const {
    return std::ranges::count(loginBonusCategoryList, int(LoginBonusCategory::Monthly)) > 0;
}

} // namespace drevan
