#pragma once

#include "api/gateway.h"
#include "units/enums/item_kind.h"
#include "units/player/player_records.h"

namespace drevan {

/// One present in the box, as the server sends it.
struct PresentData {
    int64_t id = 0;
    int sender = 0;
    /// Shown as sent.
    std::string subject;
    int arrivalUtcTime = 0;
    /// At or after the permanent date it never expires.
    int expireUtcTime = 0;
    /// An `ItemKind`.
    int itemCategory = 0;
    int itemId = 0;
    int itemAmount = 0;

    bool IsPresentBoxItemFilterTarget() const;
    RECORD(PresentData);
};

/// The kinds that the present box list can be narrowed to. A kind passes a filter when the bit of its number is set,
/// or when the filter has `Item` and the kind is one of the ordinary items.
enum PresentItemFilterFlg : int {
    Item = 1,
    Unit = 2,
    Credit = 16,
    Crystal = 32,
    EquipMaterial = 131072,
    Max = 131123,
};

bool IsPassPresentFilter(const PresentData& present, int filter);

using Request_home_present = QvApiRequestBase;

struct Response_home_present : QvApiResponseBase {
    /// Absent counts as empty.
    std::vector<PresentData> presents;
    RECORD(Response_home_present, QvApiResponseBase);
};

struct Request_home_getPresent : QvApiRequestBase {
    /// The id in decimal digits.
    std::string presentId;
    RECORD(Request_home_getPresent, QvApiRequestBase);
};

struct Request_home_getAllPresent : QvApiRequestBase {
    int presentFilterDec = 0;
    int presentCount = 0;
    std::string presentIdMin;
    std::string presentIdMax;
    RECORD(Request_home_getAllPresent, QvApiRequestBase);
};

/// What a receipt changed: the player's currencies, items and units, and the box that is left.
struct PresentReceipt : QvApiResponseBase {
    std::string subject;
    std::string body;
    int presentCount = 0;
    int jewel = 0;
    int coin = 0;
    int friendPoint = 0;
    ServerItemList items;
    std::vector<PresentData> presents;
    ServerUnitList units;
    RECORD(PresentReceipt, QvApiResponseBase);
};

struct Response_home_getPresent : PresentReceipt {
    RECORD(Response_home_getPresent, PresentReceipt);
};

struct Response_home_getAllPresent : PresentReceipt {
    RECORD(Response_home_getAllPresent, PresentReceipt);
};

namespace QvApi {
inline constexpr Endpoint<Request_home_present, Response_home_present> Call_home_presentBox{"player/presentbox/list"};
inline constexpr Endpoint<Request_home_getPresent, Response_home_getPresent> Call_home_getPresent{
    "player/presentbox/receive"};
inline constexpr Endpoint<Request_home_getAllPresent, Response_home_getAllPresent> Call_home_getAllPresent{
    "player/presentbox/receiveall"};
} // namespace QvApi

} // namespace drevan
