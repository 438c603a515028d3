#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/server_connect.h"

// Where the API, the archives and the web pages are, and which save slot goes with them.
namespace drevan::QvApi {

inline constexpr bool enableDataEncryption = true;

/// Points the client at the default server, and stores the slot information that resume records are kept under.
void InitializeSlotInfo();
/// The save slot itself is always kept under this one.
int GetSlotInfo();

/// From the built-in list, unless the command line names a server. It also becomes the base address.
void SetDefaultUrl(ConnectTarget connectTarget);
const std::string& GetDefaultUrl();
void SetBaseUrl(std::string url);
const std::string& GetBaseUrl();

/// From the last start-up that named any.
const std::vector<std::string>& assetBundleUrlList();
void SetAssetBundleUrlList(std::vector<std::string> urls);
/// Empty when there is no such address.
std::string GetAssetBundleUrl(int index);

using WebViewArgs = std::vector<std::pair<std::string, std::string>>;

/// "PATH/android?p=...", where `p` packs who is looking and `args`.
std::string MakeWebViewURL(std::string_view path, const WebViewArgs& args = {});
/// "PATH/android/HASH?p=..."
std::string MakeWebViewURL(std::string_view path, const std::string& hash);
/// "PATH?p=..."
std::string MakeLaboWebViewURL(std::string_view path);
std::string CreateDefaultWebviewParam();

} // namespace drevan::QvApi
