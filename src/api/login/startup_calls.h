#pragma once

#include "api/gateway.h"
#include "api/login/banner_data.h"
#include "api/user_auth_info.h"

// The calls that come before a login. Each request starts out with what is known of the device and the player.
namespace drevan {

/// A notice that the title shows before the login.
struct Notification {
    int notificationId = 0;
    int readCount = 0;
    bool button = false;
    std::string title;
    std::string body;
    RECORD(Notification);
};

struct Request_login_startup {
    std::string appKey = QvApi::AuthInfo().appKey;
    std::string deviceType = QvApi::AuthInfo().deviceType;
    std::string appVersion = QvApi::APP_Ver();
    std::string userId = QvApi::AuthInfo().userId;
    RECORD(Request_login_startup);
};

struct Response_login_startup : QvApiResponseBase {
    /// One agreement.
    struct GDPR {
        /// Whether the player's choice is reported, and the agreement marked as read.
        bool HasAdjustCallback() const { return callbackParam && !callbackParam->empty(); }

        int category = 0;
        int agreementNo = 0;
        /// With one, even an empty one, the agreement has a check box.
        std::optional<std::string> callbackParam;
        std::string tabName;
        std::string webviewUrl;
        RECORD(GDPR);
    };

    struct GDPRInfo {
        std::string topTabName;
        std::string topWebviewUrl;
        std::optional<std::vector<GDPR>> gdprAgreementList;
        RECORD(GDPRInfo);
    };

    bool IsExistGDPR() const { return gdprInfo && gdprInfo->gdprAgreementList; }

    /// Where the API is from now on; empty when it stays.
    std::string baseUrl;
    std::string termOfUseUrl;
    std::string privacyPolicyUrl;
    std::optional<std::vector<std::string>> assetUrlList;
    std::string supportPageUrl;
    std::string storeURL;
    std::string optOutSiteUrl;
    std::optional<GDPRInfo> gdprInfo;
    std::vector<BannerData> titleBanners;
    std::vector<MainVisualBanner> mainVisuals;
    std::vector<Notification> notificationList;
    RECORD(Response_login_startup, QvApiResponseBase);
};

using Request_is_maintenance = Request_login_startup;
using Response_is_maintenance = QvApiResponseBase;

struct Request_login_readnotification : Request_login_startup {
    explicit Request_login_readnotification(const Notification& notice)
        : notificationId(notice.notificationId), readCount(notice.readCount) {}

    int notificationId;
    int readCount;
    RECORD(Request_login_readnotification, Request_login_startup);
};

using Response_login_readnotification = QvApiResponseBase;

struct Request_login_read_gdpragreement {
    Request_login_read_gdpragreement();

    std::string appKey = QvApi::AuthInfo().appKey;
    std::string consumeId;
    /// An array of objects with a "category" and an "agreementNo".
    std::string readGdprAgreementsJson;
    std::string deviceType = QvApi::AuthInfo().deviceType;
    std::string appVersion = QvApi::APP_Ver();
    RECORD(Request_login_read_gdpragreement);
};

using Response_read_gdpragreement = QvApiResponseBase;

namespace QvApi {

inline constexpr Endpoint<Request_login_startup, Response_login_startup> Call_login_startup{"login/startup"};
inline constexpr Endpoint<Request_is_maintenance, Response_is_maintenance> Call_is_maintenance{
    "login/startup/ismaintenance"};
inline constexpr Endpoint<Request_login_readnotification, Response_login_readnotification> Call_login_readnotification{
    "login/readnotification"};
inline constexpr Endpoint<Request_login_read_gdpragreement, Response_read_gdpragreement> Call_login_read_gdpragreement{
    "login/readgdpragreement"};

} // namespace QvApi

} // namespace drevan
