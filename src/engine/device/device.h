#pragma once

#include "engine/core/callback.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// What the game asks about the machine. The desktop answers as a phone would.
namespace drevan::Device {

/// 16 hexadecimal digits. Random, made once for each data folder, and untouched by erasing the save: nothing that
/// identifies the machine itself goes to a server.
std::string Id();
/// A GUID, kept in the same way.
std::string AdvertisingId();

/// From the user's locale: "en", "US" and "USD" when it does not say.
std::string LanguageCode();
std::string CountryCode();
std::string CurrencyCode();

struct TimeZone {
    /// Of standard time, also in summer: "JST", "CET".
    std::string standardName;
    /// Seconds east of UTC at present.
    int utcOffset = 0;
};

/// Nothing when the system cannot tell.
std::optional<TimeZone> CurrentTimeZone();
/// Seconds east of UTC that the system's zone keeps at that moment: in a zone with summer time, an hour more in summer
/// than in winter. Nothing when the system cannot tell.
std::optional<int> UtcOffsetAt(std::int64_t unixTime);

std::string Model();
std::string OperatingSystem();

/// The room left for downloads, or on the disk of `folder`; 0 when that cannot be read.
int64_t FreeBytes();
int64_t FreeBytes(const std::filesystem::path& folder);

/// 0..100; 100 without a battery.
int BatteryPercent();
bool HasBluetooth();

/// Answers in a later frame. What the game needs is a data folder it can write to.
void RequestPermission(Callback<void(bool granted)> answer);

} // namespace drevan::Device
