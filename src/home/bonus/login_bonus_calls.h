/*
 * Declares three login bonus queries, each a response record paired with an endpoint that holds
 * its path. All three send the plain base request, so they add no parameters of their own. The
 * first answers with a list of bonuses, the other two with a single one.
 */
#pragma once

#include "api/gateway.h"
#include "api/login/login_bonus.h"

namespace drevan {

using Request_login_loginbonus_get = QvApiRequestBase;

/// The bonuses that this login has advanced.
struct Response_login_loginbonus_get : QvApiResponseBase {
    std::vector<CLoginBonus> loginBonus;
    // Has no value when there is no supporter bonus, so test it before reading.
    std::optional<SupporterBonus> supporterBonus;
    /// The `LoginBonusCategory` of every bonus that the player is collecting.
    std::vector<int> loginBonusCategoryList;
    RECORD(Response_login_loginbonus_get, QvApiResponseBase);
};

using Request_login_loginbonus_getTotalCount = QvApiRequestBase;

struct Response_login_loginbonus_getTotalCount : QvApiResponseBase {
    CLoginBonus loginBonus;
    RECORD(Response_login_loginbonus_getTotalCount, QvApiResponseBase);
};

using Request_login_loginbonus_getMonthlyCount = QvApiRequestBase;
struct Response_login_loginbonus_getMonthlyCount : QvApiResponseBase {
    CLoginBonus loginBonus;
    RECORD(Response_login_loginbonus_getMonthlyCount, QvApiResponseBase);
};

namespace QvApi {

// The template arguments bind the path to its request and response types, so the three must be
// changed together.
inline constexpr Endpoint<Request_login_loginbonus_get, Response_login_loginbonus_get> Call_login_loginbonus_get{
    "login/loginbonus/get"};
inline constexpr Endpoint<Request_login_loginbonus_getTotalCount, Response_login_loginbonus_getTotalCount>
    Call_login_loginbonus_getTotalCount{"login/loginbonus/getTotalCount"};
inline constexpr Endpoint<Request_login_loginbonus_getMonthlyCount, Response_login_loginbonus_getMonthlyCount>
    Call_login_loginbonus_getMonthlyCount{"login/loginbonus/getMonthlyCount"};

} // namespace QvApi

} // namespace drevan
