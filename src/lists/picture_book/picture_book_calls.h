#pragma once

#include "api/gateway.h"
#include "shell/player/user_data.h"
#include "units/player/player_records.h"

namespace drevan {

// Two calls of the party area that no page makes: the picture book comes with the player's data, and favourite
// marks are kept on the device. Neither request carries the player's identity.

struct Request_party_pictureBook {
    RECORD(Request_party_pictureBook);
};

struct Responce_party_pictureBook : QvApiResponseBase {
    UserData userData;
    ServerUnitList userUnitDatas;
    RECORD(Responce_party_pictureBook, QvApiResponseBase);
};

struct Request_party_favorite {
    Request_party_favorite() = default;
    explicit Request_party_favorite(PlayerUnitInfo selectUnit) : selectUnit(std::move(selectUnit)) {}

    PlayerUnitInfo selectUnit;
    RECORD(Request_party_favorite);
};

struct Responce_party_favorite : QvApiResponseBase {
    UserData userData;
    RECORD(Responce_party_favorite, QvApiResponseBase);
};

namespace QvApi {
inline constexpr Endpoint<Request_party_pictureBook, Responce_party_pictureBook> Call_party_pictureBook{
    "party/pictureBook"};
inline constexpr Endpoint<Request_party_favorite, Responce_party_favorite> Call_party_favorite{"party/favorite"};
} // namespace QvApi

} // namespace drevan
