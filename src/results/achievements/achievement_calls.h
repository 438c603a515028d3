#pragma once

#include "api/gateway.h"
#include "units/player/player_records.h"

namespace drevan {

/// The player's progress on one achievement, as the server sends it.
struct AchievementData {
    /// The names of `status` in the list and the categorizer.
    enum Status { New = 0, Clear = 1, Received = 2 };

    int id = 0;
    int64_t progress = 0;
    /// The count needed.
    int64_t border = 0;
    /// Higher first.
    int priority = 0;
    int status = New;
    int releaseUtcTime = 0;
    /// At or after the permanent date it never expires.
    int expireUtcTime = 0;
    RECORD(AchievementData);
};

using Request_player_achieve_list = QvApiRequestBase;

struct Response_player_achieve_list : QvApiResponseBase {
    std::vector<AchievementData> achieve;
    RECORD(Response_player_achieve_list, QvApiResponseBase);
};

struct Request_player_achieve_receive : QvApiRequestBase {
    /// 0 for every reward of the category.
    int achieveId = 0;
    int category = 0;
    RECORD(Request_player_achieve_receive, QvApiRequestBase);
};

/// The whole list after receiving, and what the rewards changed.
struct Response_player_achieve_receive : QvApiResponseBase {
    std::string subject;
    std::string body;
    int clearedAchieveCount = 0;
    std::vector<AchievementData> achieve;
    int jewel = 0;
    int coin = 0;
    int friendPoint = 0;
    ServerItemList items;
    ServerUnitList units;
    RECORD(Response_player_achieve_receive, QvApiResponseBase);
};

using Request_player_achieve_receiveall = QvApiRequestBase;

/// No screen receives this way; the page receives a whole category through the single receipt.
struct Response_player_achieve_receiveall : QvApiResponseBase {
    std::string body;
    int achieveCount = 0;
    std::vector<AchievementData> achieve;
    int jewel = 0;
    int coin = 0;
    int friendPoint = 0;
    ServerUnitList units;
    RECORD(Response_player_achieve_receiveall, QvApiResponseBase);
};

namespace QvApi {
inline constexpr Endpoint<Request_player_achieve_list, Response_player_achieve_list> Call_player_achieve_list{
    "player/achieve/list"};
inline constexpr Endpoint<Request_player_achieve_receive, Response_player_achieve_receive> Call_player_achieve_receive{
    "player/achieve/receive"};
inline constexpr Endpoint<Request_player_achieve_receiveall, Response_player_achieve_receiveall>
    Call_player_achieve_receiveall{"player/achieve/receiveall"};
} // namespace QvApi

} // namespace drevan
