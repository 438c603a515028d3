/*
 * Copies server answers into the state that the hub shares: home, player, campaign, invasion and
 * battle data. The full home answer goes through ApplyGetPlayerData, which assigns the home's
 * lists outright but keeps the former value of certain parts when the answer lacks them.
 * ReloadHome requests such an answer and then changes to the home scene, while the smaller answers
 * touch only the fields they carry.
 */
#include "api/login/login_bonus.h"
#include "api/time/time_manager.h"
#include "battle/flow/battle_info.h"
#include "data/save/local_saved_objects.h"
#include "data/save/save_data.h"
#include "invasion/model/invasion_info.h"
#include "results/achievements/popup_achievement_manager.h"
#include "shell/player/game_params.h"
#include "shell/player/player_data.h"
#include "shell/player/player_data_call.h"
#include "shell/shared_objects.h"
#include "story/quests/campaign_data.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_calls.h"
#include "story/quests/quest_utill.h"
#include "title/guides/description_manager.h"

namespace drevan {
namespace {

/// A part that the answer lacks stays as it was.
template <class T>
void Take(std::shared_ptr<T>& kept, const std::shared_ptr<T>& received) {
    if (received) {
        // The pointer is shared with the answer; the object itself is not copied.
        kept = received;
    }
}

void ApplyHomeData(HomeData& home, const Response_home_login& res) {
    home.HomeBanner = res.homeBanners;
    home.gachaDrawToken = res.gachaDrawToken;
    home.gashaDatas = res.gachas;
    home.loginBonusData = res.loginBonusData;
    home.exchangeInfos = res.exchangeInfo;
    home.SetEffectItems(res.itemEffects);
    home.laboNeedItemCount = res.labo;
}

void ApplyPossessions(PlayerData& player, const Response_home_login& res) {
    // The user data is copied by value and only when it was sent, whereas the lists below are
    // handed over in any case.
    if (res.player) {
        player.userData = *res.player;
    }
    player.SetIsAnnouncement(res.isAnnouncement);
    player.SetItemList(res.items);
    player.SetUnitList(res.units);
    player.SetPartyData(res.decks);
    player.SetAreaFightPartyData(res.areaFightDecks);
    player.PictureBooks = res.pictureBooks;
}

// Starts from a fresh object and carries over just these fields, with the active group ids first
// passed through the quest masters, before the conversion. The answer's own object is left
// unchanged.
std::shared_ptr<QuestManagerData> ConvertQuests(const QuestManagerData& quests) {
    const auto data = std::make_shared<QuestManagerData>();
    data->lastDailySneakLimit = quests.lastDailySneakLimit;
    data->storyQuest = quests.storyQuest;
    data->activeQuestGroupIds = QuestMasters().GetValidActiveQuestGroupIds(quests.activeQuestGroupIds);
    return QuestUtill::GetServerDataConvert(data);
}

} // namespace

void SharedObjects::ApplyGetPlayerData(const Response_home_login& res) {
    ApplyHomeData(*homeData, res);
    ApplyPossessions(*playerData, res);
    Take(gameParams, res.gameParams);
    Take(campaignData, res.campaigns);
    Take(eventMassageData, res.eventMessage);
    // An answer without an event message applies the kept one's shop list again, so
    // eventMassageData must not be null by this point.
    ApplyShopCampaign(eventMassageData->shopDetailList);
    // Comes after the player data and game parameters have been taken, so that the header bar is
    // refreshed from the new values.
    UpdateUserInfo();
    // Without quests in the answer, the home keeps the quest data it had.
    if (res.quests) {
        homeData->questData = ConvertQuests(*res.quests);
    }
    invasionInfo->SetMovieFlg(res.movieFlg);
    if (res.invasionInfo) {
        ApplyGetInvasionInfo(*res.invasionInfo);
    }

    std::vector<int64_t> serials;
    for (const auto& unit : res.units) {
        // A null unit counts as serial 0 and is not skipped, so the list is as long as the
        // answer's list of units.
        serials.push_back(unit ? unit->no : 0);
    }
    SaveData::Get().ClampMixAlert(serials);
}

void SharedObjects::ReloadHome() {
    // The name is taken before the request, because another scene may be active by the time the
    // answer arrives.
    const std::string scene = SceneNames::GetActiveScene();
    QvApi::Call_login_home(QvApi::Create_login_home(),
                           Bind([this, scene](bool success, std::shared_ptr<Response_home_login> res) {
                               // A failed call applies nothing and leaves the scene alone. On
                               // success the data goes in first, so the home scene loads with it
                               // already in place.
                               if (success) {
                                   ApplyGetPlayerData(*res);
                                   OnChangeScene(scene, SceneNames::Home);
                               }
                           }));
}

void SharedObjects::UpdateNotice(std::shared_ptr<drevan::UpdateNotice> notice) {
    if (!notice) {
        return;
    }
    updateNotice = notice;
    // A negative count leaves the player's figure as it was, while 0 is a real value and is passed
    // on. The two counts below follow the same rule.
    if (notice->presentBoxCount >= 0) {
        playerData->SetNotReceivedPresentData(notice->presentBoxCount);
    }
    if (notice->hasReceiveFriend >= 0) {
        playerData->ReceiveFriendData(notice->hasReceiveFriend);
    }
    if (notice->achieveRewardCount >= 0) {
        playerData->SetAchievementNum(notice->achieveRewardCount);
    }
    // While no pop-up manager exists the ids are not registered, though they remain readable in
    // updateNotice.
    if (!notice->clearedAchieveIdList.empty() && PopupAchievementManager::IsExist()) {
        PopupAchievementManager::Instance().RegisterPopup(notice->clearedAchieveIdList);
    }
}

void SharedObjects::ApplyShopCampaign(const std::vector<ShopCampaign>& campaign) {
    homeData->shopCampaign = campaign;
}

void SharedObjects::ApplyShopCampaignAfterBoughtMorrowGem(const ShopButtonAndCampaign& eventMessage) {
    ApplyShopCampaign(eventMessage.shopDetailList);
    eventMassageData->shop = eventMessage.shop;
}

// Several campaigns may share a category, and one that is open is enough. The times are checked on
// each call, so the result can change without a new answer from the server.
bool SharedObjects::IsShopCampaign(int category) const {
    return std::ranges::any_of(homeData->shopCampaign, [category](const ShopCampaign& campaign) {
        return campaign.category == category && TimeManager::IsOpen(campaign.releaseUtcTime, campaign.expireUtcTime);
    });
}

void SharedObjects::ApplyInvasionEffectBattle(const Response_invasion_sneak& res) {
    battleInfo->SetInvasionEffects(*invasionInfo, res);
}

void SharedObjects::SetNormalQuestRes(const Responce_quest_sneak& res) {
    playerData->userData.friendPoint = res.friendPoint;
    battleInfo->sessionSettingList = res.sessionSettingList;
    battleInfo->targetAchieveList = res.targetAchieveIdList;
    battleInfo->questKind = QuestKind::Normal;
}

// The deletion comes first, so it cannot touch the ids that are written after it.
void SharedObjects::InheritOperation(const std::string& newUserId, const std::string& newUuid) {
    SaveData::Get().Delete();
    LocalSavedObjects::SaveUserIdAndUuid(newUserId, newUuid, "");
}

// The invasion pop-up is handed over as a callback instead of being opened here, which leaves its
// moment to the description manager.
void SharedObjects::RecallDescriptionPopups(TransitMode transitMode) {
    descriptionManager->PlayDescriptionDisplayEvent(transitMode, Bind([this] { invasionInfo->OpenPopup(); }));
}

bool SharedObjects::IsExistMonthlyLoginBonus() const {
    return std::ranges::count(loginBonusCategoryList, int(LoginBonusCategory::Monthly)) > 0;
}

} // namespace drevan
