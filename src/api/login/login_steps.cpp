#include "api/login/login_steps.h"

#include "api/addresses.h"
#include "api/api_run_manager.h"
#include "api/boot_info.h"
#include "api/errors/error_dialogs.h"
#include "api/game_link.h"
#include "api/login/account_calls.h"
#include "api/login/startup_calls.h"
#include "api/time/time_manager.h"
#include "data/run/device_options.h"
#include "data/run/scene_names.h"
#include "data/save/local_saved_objects.h"
#include "engine/core/log.h"
#include "engine/device/services/crash_reports.h"

namespace drevan::QvApi {
namespace {

using enum ResponseCode;
using StartupCallback = Callback<void(ResponseCode, const std::string&)>;

/// Servers that point at one another would otherwise be followed for ever.
constexpr int kMostBaseUrlSwitches = 5;

/// The gateway has then opened a dialog that leads to the title, and the sequence is to say nothing more.
bool IsEndedByDialog(ResponseCode code) {
    return (code == MAINTE_ALL || code == BASE_INVALID_VERSION) && BootInfo::Get().misc.isStartup;
}

std::string ConsumeKey() {
    try {
        return LocalSavedObjects::RetrieveConsumeKey();
    } catch (const std::exception&) {
        return LocalSavedObjects::GenerateGUID();
    }
}

/// False when the disk refuses them.
bool StoreIds(const std::string& name) {
    try {
        LocalSavedObjects::SaveUserIdAndUuid(AuthInfo().userId, AuthInfo().uuid, name);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The account cannot be saved: {}", error.what());
        return false;
    }
}

void SetIndicator(bool active) {
    if (const auto indicator = ApiRunManager::Existing()) {
        indicator->SetIndicatorAvtive(active);
    }
}

void RetrieveLocalSavedPrimeKeys() {
    UserAuthInfo identity;
    identity.consumeKey = ConsumeKey();
    identity.advertisingID = DeviceOptions::getAdvertisingID();
    identity.uuid = LocalSavedObjects::RetrieveUuid();
    identity.userId = LocalSavedObjects::RetrieveUserId();
    BootInfo::Get().misc.cleanBoot = identity.userId.empty();
    identity.SetLongUserId(identity.longUserId());
    identity.userName = LocalSavedObjects::RetrieveUserName();
    identity.country = DeviceOptions::GetCountryCode();
    identity.deviceType = GetDeviceType();
    identity.assetBundleUrls = assetBundleUrlList();
    ApiAdapter::SetAdditionalPostParams({{"consumeId", identity.consumeKey}, {"advertiseId", identity.advertisingID}});
    SetAuthInfo(std::move(identity));
}

/// An empty list names no address, and leaves the one known as an absent list does.
bool NamesAssetAddresses(const Response_login_startup& response) {
    return response.assetUrlList && !response.assetUrlList->empty();
}

void ParseStartupResponse(const Response_login_startup& response) {
    if (NamesAssetAddresses(response)) {
        SetAssetBundleUrlList(*response.assetUrlList);
    }
    BootInfo& boot = BootInfo::Get();
    boot.privacyPolicyUrl = response.privacyPolicyUrl;
    boot.supportUrl = response.supportPageUrl;
    boot.termOfUseUrl = response.termOfUseUrl;
    boot.assetbundleUrl = GetAssetBundleUrl(0);
    boot.optoutUrl = response.optOutSiteUrl;
    boot.storeUrl = response.storeURL;
    if (GameLink::Get().tutorial().isDrawing) {
        SetIndicator(true);
    }
    GameLink::Get().ApplyStartup(response);
}

/// False when the answer leaves the API where it is.
bool SwitchBaseUrl(const std::string& named) {
    const std::string url = named.ends_with('/') ? named : named + "/";
    if (named.empty() || url == GetBaseUrl()) {
        return false;
    }
    SetBaseUrl(url);
    return true;
}

void CallStartup(const StartupReceiver& startupResponse, const StartupCallback& onBootApi, int switches) {
    RetrieveLocalSavedPrimeKeys();
    ApiAdapter::SetConfig(GetBaseUrl(), enableDataEncryption);
    Call_login_startup({}, [=](ResponseCode code, std::shared_ptr<Response_login_startup> response) {
        if (code != SUCCESS) {
            SetIndicator(false);
            return onBootApi(code, response ? response->info : "");
        }
        if (SwitchBaseUrl(response->baseUrl)) {
            return switches < kMostBaseUrlSwitches ? CallStartup(startupResponse, onBootApi, switches + 1)
                                                   : onBootApi(FAILURE, "");
        }
        // Without any address of the assets the game cannot load: a start-up that leaves it so has failed, and the
        // next one may name one.
        if (!NamesAssetAddresses(*response) && assetBundleUrlList().empty()) {
            SetIndicator(false);
            return onBootApi(FAILURE, "");
        }
        Guarded("the receiver of the start-up", [&] { startupResponse(response); });
        ParseStartupResponse(*response);
        onBootApi(SUCCESS, response->info);
    });
}

void ParseAuthResponse(const Response_login_auth& response) {
    UserAuthInfo& identity = AuthInfo();
    if (response.userId != 0) {
        identity.SetLongUserId(response.userId);
        CrashReports::Get().SetUserId(identity.userId);
        // The install id that logged in is on the disk already, so the login stands even if this fails.
        StoreIds("");
    }
    identity.accessKey = response.accessKey;
    ApiAdapter::SetAccessToken(response.accessKey);

    BootInfo& boot = BootInfo::Get();
    boot.misc.isLoggedIn = true;
    boot.lastAuthTime = TimeManager::GetNowAppTime();
    boot.version_assets = ApiAdapter::GameDataVersions().assetVersion;
    boot.version_master = ApiAdapter::GameDataVersions().masterVersion;
}

} // namespace

void BootAppStartup(StartupReceiver startupResponse, StartupCallback onBootApi) {
    CallStartup(startupResponse, onBootApi, 0);
}

void BootAppAuthorize(Callback<void(ResponseCode)> onAuthComp) {
    Call_login_auth({}, [onAuthComp](ResponseCode code, std::shared_ptr<Response_login_auth> response) {
        if (code == SUCCESS) {
            ParseAuthResponse(*response);
        }
        if (!IsEndedByDialog(code)) {
            onAuthComp(code);
        }
    });
}

void BootAppSignupCreateToken(Callback<void(ResponseCode, const std::string&)> onGetToken) {
    Call_login_signup_createtoken({}, [onGetToken](ResponseCode code, auto response) {
        onGetToken(code, code == SUCCESS ? response->signUpToken : "");
    });
}

void BootAppSignupAsNewUser(const std::string& name, const std::string& signupToken,
                            Callback<void(ResponseCode)> onSignup) {
    Request_login_signup request;
    request.name = name;
    request.signUpToken = signupToken;
    Call_login_signup(request, [=](ResponseCode code, std::shared_ptr<Response_login_signup> response) {
        if (code == SUCCESS) {
            UserAuthInfo& identity = AuthInfo();
            identity.SetLongUserId(response->userId);
            identity.uuid = response->uuid;
            // An account that the device cannot remember would be lost with all its progress. The server gives it
            // back to the next sign-up from this device, which the player is told to make once there is room.
            if (!StoreIds(name)) {
                code = FAILURE;
                Error_Dialog(SceneNames::GetActiveScene(), code, ApiErrorLevel::INFO, GetMsg("ER_SIGNUP_NOT_STORED"));
            }
        }
        if (!IsEndedByDialog(code)) {
            onSignup(code);
        }
    });
}

} // namespace drevan::QvApi
