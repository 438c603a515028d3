/*
 * Answers the calls a client makes before it has an access key: the startup answer with its pages
 * and notices, the maintenance check, and the login that turns an install's uuid into a key.
 */
#include "sandbox/core/contributions.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/route.h"
#include "sandbox/core/service.h"
#include "sandbox/login/signup.h"

namespace drevan::sandbox {
namespace {

Json Startup(Call& call) {
    // The base that every StartupShare adds to, such as the notices and the agreements. The empty
    // lists stay in the answer when no share fills them.
    return StartupShare::AddAll(call, {
                                          {"baseUrl", ""},
                                          {"assetUrlList", Json::array({call.Url("assets")})},
                                          {"termOfUseUrl", call.PageUrl("info/terms")},
                                          {"privacyPolicyUrl", call.PageUrl("info/privacy")},
                                          {"supportPageUrl", call.PageUrl("info/support")},
                                          {"optOutSiteUrl", call.PageUrl("info/privacy")},
                                          {"storeURL", call.PageUrl("info/store")},
                                          {"titleBanners", Json::array()},
                                          {"mainVisuals", Json::array()},
                                          {"notificationList", Json::array()},
                                      });
}

Json IsMaintenance(Call&) {
    // Every route is refused while the service is closed, so getting here is the answer.
    return {};
}

Json Auth(Call& call) {
    Account& account = AccountOfUuid(call, call.String("uuid"));
    account.loginUtcTime = call.now();
    // Ends the device's hold on the account, so that its next sign-up makes a new player instead
    // of handing this one out again. An account without a remembered device is left as it is.
    ClaimSignedUpAccount(call, account);
    call.Shared<ServiceState>().currentAccount = account.id;
    return {{"userId", account.id}, {"accessKey", IssueAccessKey(account)}};
}

const Route routes[] = {
    {"login/startup", Startup, Access::Application},
    {"login/startup/ismaintenance", IsMaintenance, Access::Application},
    {"login/auth", Auth, Access::Application},
};

} // namespace
} // namespace drevan::sandbox
