#pragma once

#include "api/gateway.h"

// The calls that a quest battle makes while it runs: its tokens, whether it may be resumed, getting up again and giving
// up. Each but the milestone is made with a token that is asked for just before it.
namespace drevan {

ENUM(QuestTokenType, Start, Continue, Giveup, Clear);

/// Asks for the token of a start.
struct Request_quest_tokenCreate : QvApiRequestBase {
    int tokenType = int(QuestTokenType::Start);
    RECORD(Request_quest_tokenCreate, QvApiRequestBase);
};

/// Asks for a token during a battle, or after it.
struct Request_quest_token_create : Request_quest_tokenCreate {
    Request_quest_token_create() = default;
    Request_quest_token_create(QuestTokenType type, std::string questHash);

    std::string hash;
    RECORD(Request_quest_token_create, Request_quest_tokenCreate);
};

/// A token that is good once.
struct Response_quest_token_create : QvApiResponseBase {
    std::string questToken;
    RECORD(Response_quest_token_create, QvApiResponseBase);
};

/// The token of a start.
struct Responce_quest_tokenCreate : QvApiResponseBase {
    std::string questToken;
    RECORD(Responce_quest_tokenCreate, QvApiResponseBase);
};

/// Asks whether the running battle may be resumed. The other requests about that battle build on it.
struct Request_quest_battlemilestone : QvApiRequestBase {
    Request_quest_battlemilestone();

    std::string hash;
    RECORD(Request_quest_battlemilestone, QvApiRequestBase);
};
using Response_quest_battlemilestone = QvApiResponseBase;

/// Ends the running battle with no reward.
struct Request_quest_giveup : Request_quest_battlemilestone {
    explicit Request_quest_giveup(std::string token = {}) : questToken(std::move(token)) {}

    std::string questToken;
    RECORD(Request_quest_giveup, Request_quest_battlemilestone);
};
using Response_quest_giveup = QvApiResponseBase;

/// Pays for getting up again, with the token that the identity holds.
struct Request_quest_continue : Request_quest_battlemilestone {
    Request_quest_continue();

    // In decimal.
    std::string category;
    std::string questGroupId;
    std::string questId;
    std::string questToken;
    RECORD(Request_quest_continue, Request_quest_battlemilestone);
};

/// The stones that are left.
struct Response_quest_continue : QvApiResponseBase {
    struct Cplayer {
        int jewel = 0;
        int purchaseJewel = 0;
        RECORD(Cplayer);
    };

    Cplayer player;
    RECORD(Response_quest_continue, QvApiResponseBase);
};

namespace QvApi {
inline constexpr Endpoint<Request_quest_tokenCreate, Responce_quest_tokenCreate> Call_quest_tokenCreate{
    "quest/token/create"};
inline constexpr Endpoint<Request_quest_token_create, Response_quest_token_create> Call_quest_token_create{
    "quest/token/create"};
inline constexpr Endpoint<Request_quest_battlemilestone, Response_quest_battlemilestone> Call_quest_battlemilestone{
    "quest/battlemilestone"};
inline constexpr Endpoint<Request_quest_continue, Response_quest_continue> Call_quest_continue{"quest/continue"};
inline constexpr Endpoint<Request_quest_giveup, Response_quest_giveup> Call_quest_giveup{"quest/giveup"};
} // namespace QvApi

} // namespace drevan
