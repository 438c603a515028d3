#pragma once

#include "api/gateway.h"
#include "gacha/gasha_data.h"
#include "shell/player/footer_message_data.h"
#include "units/player/player_records.h"

namespace drevan {

/// One press of a draw button.
struct Request_gasha_Play : QvApiRequestBase {
    Request_gasha_Play() = default;
    Request_gasha_Play(const GashaData& gasha, GashaMode pressed, std::string token);

    int mode = 0;
    int drawNum = -1;
    int category = 0;
    int gachaNo = 0;
    int gachaDrawId = -1;
    std::string gachaDrawToken;
    RECORD(Request_gasha_Play, QvApiRequestBase);
};

/// What was drawn, and all that the player owns afterwards.
struct Response_gasha_Play : QvApiResponseBase {
    std::vector<GachaItem> gachaItems;
    std::vector<GachaBonus> gachaBonus;
    ServerUnitList units;
    std::vector<userAttachmentData> attachments;
    int jewel = 0;
    int purchaseJewel = 0;
    int coin = 0;
    int friendPoint = 0;
    ServerItemList items;
    std::string gachaDrawToken;
    int isEnableReviewInduction = 0;
    GashaDataList gachas;
    FooterMessageData eventMessage;
    RECORD(Response_gasha_Play, QvApiResponseBase);
};

namespace QvApi {
inline constexpr Endpoint<Request_gasha_Play, Response_gasha_Play> Call_gasha_play{"gacha/gacha"};
/// The tutorial's draw, which is also its next step: the same draw, answered as any other.
inline constexpr Endpoint<Request_gasha_Play, Response_gasha_Play> Call_tutorial_updatestep4{"tutorial/updatestep/4"};
} // namespace QvApi

} // namespace drevan
