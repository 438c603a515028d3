#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum.h"

/// What the game asks about the device, in the forms that the server expects.
namespace drevan::DeviceOptions {

std::string getDeviceID();
std::string getAdvertisingID();
std::string GetCountryCode();
std::string GetCurrencyCode();

/// Seconds east of UTC now. A zone that cannot be read counts as Japan's.
int GetTimeZoneOffset();
/// Seconds east of UTC at that moment, which in a zone with summer time is not always now's.
int GetTimeZoneOffset(std::int64_t unixTime);
std::string GetTimeZoneStandardName();
/// "JST 09:00:00".
std::string GetTimeZoneData();
std::string FormatTimeZone(std::string_view standardName, int utcOffset);

ENUM(AndroidInstalledStorageType, NotAndroid, InternalStorage, ExternalStorage, UnknownStorage);
/// Where a phone installed the application, told by its data path (either kind of separator).
AndroidInstalledStorageType GetAndroidInstalledStorageType(std::string_view dataPath);

int64_t GetInstalledStorageFreeSpaceSize();
float GetBatteryLevel();
bool isBluetooth();
/// The client answers as the phone platform does.
inline int GetDeviceType() {
    return 1;
}
inline std::string GetPlatformDir() {
    return "Android";
}
/// "EN", "JP", or empty for any other language.
std::string GetSystemLanguage();
bool copyToClipboard(std::string text);

} // namespace drevan::DeviceOptions
