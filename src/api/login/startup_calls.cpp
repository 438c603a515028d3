/*
 * Defines the schema fields of the records exchanged with the server before a login. The list of a
 * derived record names only its own fields, since `RECORD` in the header is given the base.
 */
#include "api/login/startup_calls.h"

#include "data/save/local_saved_objects.h"

namespace drevan {

SCHEMA(Notification, FIELDS(notificationId, readCount, button, title, body));
SCHEMA(Request_login_startup, FIELDS(appKey, deviceType, appVersion, userId));
SCHEMA(Response_login_startup::GDPR, FIELDS(category, agreementNo, callbackParam, tabName, webviewUrl));
SCHEMA(Response_login_startup::GDPRInfo, FIELDS(topTabName, topWebviewUrl, gdprAgreementList));
SCHEMA(Response_login_startup, FIELDS(baseUrl, termOfUseUrl, privacyPolicyUrl, assetUrlList, supportPageUrl, storeURL,
                                      optOutSiteUrl, gdprInfo, titleBanners, mainVisuals, notificationList));
SCHEMA(Request_login_readnotification, FIELDS(notificationId, readCount));
SCHEMA(Request_login_read_gdpragreement, FIELDS(appKey, consumeId, readGdprAgreementsJson, deviceType, appVersion));

// The id comes from the saved objects, whereas the app key and the device type come from the
// identity in memory.
Request_login_read_gdpragreement::Request_login_read_gdpragreement()
    : consumeId(LocalSavedObjects::RetrieveConsumeKey()) {}

} // namespace drevan
