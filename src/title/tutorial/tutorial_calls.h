#pragma once

#include "api/gateway.h"

namespace drevan {

class PlayerUnitInfo;

using Request_tutorial = QvApiRequestBase;

struct Request_tutorial_AvatarInfo : Request_tutorial {
    int avatarUnitId = 0;
    std::string avatarUnitName;
    RECORD(Request_tutorial_AvatarInfo, Request_tutorial);
};

/// The units lent to the player for one step, in the server's order of places.
struct TutorialPartyInfo {
    int step = 0;
    std::vector<std::shared_ptr<PlayerUnitInfo>> deck;
    RECORD(TutorialPartyInfo);
};

struct Response_tutorial : QvApiResponseBase {
    int step = 0;
    std::vector<TutorialPartyInfo> deck;
    RECORD(Response_tutorial, QvApiResponseBase);
};

namespace QvApi {
inline constexpr Endpoint<Request_tutorial, Response_tutorial> Call_tutorial{"tutorial"};
inline constexpr Endpoint<Request_tutorial_AvatarInfo, QvApiResponseBase> Call_tutorial_updatestep7{
    "tutorial/updatestep/7"};
} // namespace QvApi

} // namespace drevan
