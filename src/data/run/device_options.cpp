/*
 * Answers questions about the device by asking the engine's `Device` and `Desktop` at each call,
 * and keeps no state of its own. The time zone functions put Japan's values in place of what
 * cannot be read and build their text from a name and an offset. The install location is judged
 * from the path text alone, without touching the file system.
 */
#include "data/run/device_options.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/device/desktop.h"
#include "engine/device/device.h"

namespace drevan::DeviceOptions {

namespace {

// The fallback replaces name and offset together, so "JST" goes with 32400 seconds and not with
// another zone's offset.
Device::TimeZone Zone() {
    return Device::CurrentTimeZone().value_or(Device::TimeZone{"JST", 9 * 3600});
}

} // namespace

std::string getDeviceID() {
    return Device::Id();
}

std::string getAdvertisingID() {
    return Device::AdvertisingId();
}

std::string GetCountryCode() {
    return Device::CountryCode();
}

std::string GetCurrencyCode() {
    return Device::CurrencyCode();
}

int GetTimeZoneOffset() {
    return Zone().utcOffset;
}

int GetTimeZoneOffset(std::int64_t unixTime) {
    return Device::UtcOffsetAt(unixTime).value_or(9 * 3600);
}

std::string GetTimeZoneStandardName() {
    return Zone().standardName;
}

std::string GetTimeZoneData() {
    return FormatTimeZone(GetTimeZoneStandardName(), GetTimeZoneOffset());
}

std::string FormatTimeZone(std::string_view standardName, int utcOffset) {
    // The sign is printed apart, so the parts are taken from the absolute value: -12600 gives 3
    // hours and 210 % 60 = 30 minutes, thus "-03:30:00".
    const int seconds = std::abs(utcOffset);
    return fmt::format("{} {}{:02}:{:02}:{:02}", standardName, utcOffset < 0 ? "-" : "", seconds / 3600,
                       seconds / 60 % 60, seconds % 60);
}

AndroidInstalledStorageType GetAndroidInstalledStorageType(std::string_view dataPath) {
    std::string path(dataPath);
    // One kind of separator lets each search below use a single spelling.
    std::ranges::replace(path, '\\', '/');
    if (path.find("/data/app/") != std::string::npos) {
        return AndroidInstalledStorageType::InternalStorage;
    }
    return path.find("/data/asec/") != std::string::npos ? AndroidInstalledStorageType::ExternalStorage
                                                         : AndroidInstalledStorageType::UnknownStorage;
}

int64_t GetInstalledStorageFreeSpaceSize() {
    return Device::FreeBytes();
}

float GetBatteryLevel() {
    return float(Device::BatteryPercent());
}

bool isBluetooth() {
    return Device::HasBluetooth();
}

std::string GetSystemLanguage() {
    const std::string language = Device::LanguageCode();
    if (language == "ja") {
        return "JP";
    }
    return language == "en" ? "EN" : "";
}

bool copyToClipboard(std::string text) {
    Desktop::SetClipboard(std::move(text));
    return true;
}

} // namespace drevan::DeviceOptions
