/*
 * Keeps the server addresses in one shared service and builds the addresses of web pages.
 * SetDefaultUrl chooses a server and hands it to SetBaseUrl, which stores it and configures
 * ApiAdapter. The page builders ask ApiAdapter for their address rather than the state kept here,
 * so a change of server has to go through SetBaseUrl to reach them.
 */
#include "api/addresses.h"

#include "api/transport/api_adapter.h"
#include "api/user_auth_info.h"
#include "data/run/device_options.h"
#include "data/run/launch_options.h"
#include "data/save/save_data.h"
#include "engine/core/encoding.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace drevan::QvApi {
namespace {

struct Addresses : Service {
    std::string defaultBaseUrl;
    std::string baseUrl;
    std::vector<std::string> assetBundleUrls;
};

Addresses& State() {
    return GetService<Addresses>();
}

// Throws a Fault for a target that is not listed. SetDefaultUrl calls this before it assigns
// anything, so both addresses then keep their old values.
std::string ListedUrl(ConnectTarget connectTarget) {
    const ServerConnect::ServerList list = LocalizedDefine::LoadServerConnect();
    const auto* entry = list.Find(connectTarget);
    if (!entry) {
        throw Fault(Format("the server list has no target {0}", static_cast<int>(connectTarget)));
    }
    return entry->GetURL();
}

std::string PageUrl(std::string_view path, const std::string& suffix, const WebViewArgs& args = {}) {
    // Drops one closing slash, since the suffix brings its own: "news/" with "/android" gives
    // "news/android". An empty path is left alone.
    path.remove_suffix(path.ends_with('/') ? 1 : 0);
    std::string parameter = CreateDefaultWebviewParam();
    for (const auto& [key, value] : args) {
        parameter += Format("&{0}={1}", key, value);
    }
    return ApiAdapter::GetApiUrl(path) + suffix + "?p=" + Base64Encode(parameter);
}

} // namespace

void InitializeSlotInfo() {
    SetDefaultUrl(defaultConnection);
    SlotData::SaveSlotInfo(SlotData::GetSlotInfo(static_cast<int>(defaultConnection), 0));
}

int GetSlotInfo() {
    return SaveData::kSlotInfo;
}

void SetDefaultUrl(ConnectTarget connectTarget) {
    const std::string& named = LaunchOptions::Current().server;
    // A server named on the command line wins, and the list is then not even loaded, so an
    // unlisted target raises nothing.
    State().defaultBaseUrl = named.empty() ? ListedUrl(connectTarget) : named;
    SetBaseUrl(GetDefaultUrl());
}

const std::string& GetDefaultUrl() {
    return State().defaultBaseUrl;
}

void SetBaseUrl(std::string url) {
    // The copy has to come before the move below, which gives the text away.
    State().baseUrl = url;
    ApiAdapter::SetConfig(std::move(url), enableDataEncryption);
}

const std::string& GetBaseUrl() {
    return State().baseUrl;
}

const std::vector<std::string>& assetBundleUrlList() {
    return State().assetBundleUrls;
}

void SetAssetBundleUrlList(std::vector<std::string> urls) {
    State().assetBundleUrls = std::move(urls);
}

std::string GetAssetBundleUrl(int index) {
    const auto& urls = assetBundleUrlList();
    // With two addresses, 0 and 1 are found, while -1 and 2 give the empty text.
    return index >= 0 && index < std::ssize(urls) ? urls[index] : "";
}

std::string MakeWebViewURL(std::string_view path, const WebViewArgs& args) {
    return PageUrl(path, "/" + AuthInfo().deviceType, args);
}

std::string MakeWebViewURL(std::string_view path, const std::string& hash) {
    return PageUrl(path, "/" + AuthInfo().deviceType + "/" + hash);
}

std::string MakeLaboWebViewURL(std::string_view path) {
    return PageUrl(path, "");
}

// Reads the user, country, language and time zone anew on each call, so a page address reflects
// the settings at the time it is made.
std::string CreateDefaultWebviewParam() {
    return Format("userId={0}&deviceType={1}&country={2}&language={3}&timezone={4}", AuthInfo().userId,
                  AuthInfo().deviceType, DeviceOptions::GetCountryCode(), SaveData::Get().ABNLanguage(),
                  DeviceOptions::GetTimeZoneData());
}

} // namespace drevan::QvApi
