#pragma once

#include "api/gateway.h"
#include "api/sever_item_data.h"
#include "units/player/player_records.h"

namespace drevan {

/// One slot of a research: the material and how many of it the slot takes.
struct LaboResearch {
    int item_id = 0;
    int item_num = 0;
    RECORD(LaboResearch);
};

/// Not a request of the usual kind: the caller fills in who asks.
struct Request_labo_research {
    std::string userId;
    std::string uuid;
    std::string accessKey;
    /// A JSON array of `LaboResearch`, one for each slot in order.
    std::string materials;
    RECORD(Request_labo_research);
};

struct Response_labo_research : QvApiResponseBase {
    SeverItemData resultItems;
    ServerItemList items;
    RECORD(Response_labo_research, QvApiResponseBase);
};

namespace QvApi {
inline constexpr Endpoint<Request_labo_research, Response_labo_research> Call_laboratory_research{
    "laboratory/research"};
}

} // namespace drevan
