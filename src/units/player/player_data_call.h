#pragma once

#include "api/gateway.h"
#include "api/login/banner_data.h"
#include "api/login/login_bonus.h"
#include "engine/core/registered_record.h"
#include "shell/player/footer_message_data.h"
#include "shell/player/shop_records.h"
#include "shell/player/user_data.h"
#include "units/items/boost_data.h"
#include "units/items/labo_need_item_count.h"
#include "units/party/area_fight_deck_records.h"
#include "units/party/server_party_data.h"
#include "units/player/player_records.h"

namespace drevan {

struct CampaignData;
struct GameParams;

/// The places of the answer that the features above the units keep, each registered by its owner: the gachas on offer
/// (the gacha's `GashaDataList`), the player's quests (the quests' `QuestManagerData`) and the invasion's state (the
/// invasion's `InvResInvasion`).
REGISTERED_RECORD_SLOT(LoginGachaRecord)
REGISTERED_RECORD_SLOT(LoginQuestRecord)
REGISTERED_RECORD_SLOT(LoginInvasionRecord)

using Request_login_home = QvApiRequestBase;

/// All that the server knows of the player, as the player data call and each answer that brings it whole (a purchase,
/// a recovery) carry it: what `SharedObjects::ApplyGetPlayerData` applies. A field of one call's answer belongs in that
/// call's record.
struct PlayerDataResponse : QvApiResponseBase {
    /// An answer without the player, or with a null one, is one that cannot be read: its defaults would be a player
    /// of rank 0 who can hold no unit.
    void CheckWhole() const;

    std::optional<UserData> player;
    /// Absent when the answer leaves the owned units out.
    std::optional<ServerUnitList> units;
    ServerItemList items;
    std::vector<ServerPartyData> decks;
    std::vector<ServerAreaFightPartyData> areaFightDecks;
    PictureBookList pictureBooks;
    std::vector<BoostData> itemEffects;
    /// Not applied: the update notices keep the reward badge.
    AchieveRewardAvailable achievement;
    std::string gachaDrawToken;
    RegisteredRecord<LoginGachaRecord> gachas;
    RegisteredRecord<LoginQuestRecord> quests;
    std::shared_ptr<CampaignData> campaigns;
    std::shared_ptr<FooterMessageData> eventMessage;
    std::vector<BannerData> homeBanners;
    std::shared_ptr<GameParams> gameParams;
    std::vector<ExchangeReleaseInfo> exchangeInfo;
    /// Not applied: the invasion's own data names the one in force.
    int invasionId = 0;
    LaboNeedItemCount labo;
    LoginBonusData loginBonusData;
    bool isAnnouncement = false;
    std::optional<std::vector<int>> movieFlg;
    RegisteredRecord<LoginInvasionRecord> invasionInfo;
    RECORD(PlayerDataResponse, QvApiResponseBase);
};

struct Response_home_login : PlayerDataResponse {
    RECORD(Response_home_login, PlayerDataResponse);
};

namespace QvApi {

inline constexpr Endpoint<Request_login_home, Response_home_login> Call_login_home{"player/getdata"};
/// The same answer by another road, which no screen takes.
inline constexpr Endpoint<Request_login_home, Response_home_login> Call_player_getuserdata{"player/getuserdata"};

inline Request_login_home Create_login_home() {
    return {};
}

} // namespace QvApi

} // namespace drevan
