#include "engine/device/device.h"

#include "engine/core/clock.h"
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/paths.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fmt/core.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace drevan::Device {
namespace {

namespace fs = std::filesystem;

std::string FirstLineOf(const fs::path& file) {
    return Trim(Split(TryReadFile(file).value_or(""), '\n').front());
}

/// Of the same shape as a fresh one: hexadecimal digits, with its dashes in the same places.
bool SameShape(const std::string& kept, const std::string& fresh) {
    return kept.size() == fresh.size() && std::ranges::equal(kept, fresh, [](char k, char f) {
               return f == '-' ? k == '-' : std::isxdigit(static_cast<unsigned char>(k)) != 0;
           });
}

/// Moves a damaged identifier out of the way, where it can still be looked at, so that a fresh one takes its place.
void SetAside(const fs::path& file) {
    const fs::path aside = fs::path(file) += ".damaged";
    std::error_code error;
    fs::remove_all(aside, error);
    fs::rename(file, aside, error);
    if (error) {
        fs::remove_all(file, error);
        Log::Warning("A damaged identifier could not be set aside, and is replaced: {}", file.string());
    } else {
        Log::Warning("A damaged identifier is kept as {}, and replaced", aside.string());
    }
}

/// Owner-only, as is one kept by an older version that was not. One that is not of its shape (foreign bytes, a
/// NUL, a folder in its place) would be sent as the server cannot read it back, so it counts as none.
std::string KeptIdentifier(const char* fileName, const std::string& fresh) {
    const fs::path file = Paths::Data() / fileName;
    std::error_code error;
    if (std::string kept = FirstLineOf(file); SameShape(kept, fresh)) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
        return kept;
    }
    if (fs::symlink_status(file, error).type() != fs::file_type::not_found && !error) {
        SetAside(file);
    }
    WriteFileAtomic(file, fresh, Durability::Disk, Readers::Owner);
    return fresh;
}

/// Such as "ja_JP.UTF-8".
std::string LocaleName(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return {};
}

/// The language and the country of the locale, or nothing for one like "C".
std::optional<std::pair<std::string, std::string>> LanguageAndCountry() {
    const std::string name = LocaleName("LC_MESSAGES");
    const auto parts = Split(name.substr(0, name.find_first_of(".@")), '_');
    if (parts.size() != 2 || parts[0].empty() || parts[1].size() != 2) {
        return std::nullopt;
    }
    return std::pair(ToLower(parts[0]), ToUpper(parts[1]));
}

fs::directory_iterator EntriesOf(const fs::path& folder) {
    std::error_code missing;
    return {folder, missing};
}

} // namespace

std::string Id() {
    return KeptIdentifier("device-id", ToHex(RandomBytes(8)));
}

std::string AdvertisingId() {
    return KeptIdentifier("advertising-id", NewGuid());
}

std::string LanguageCode() {
    const auto locale = LanguageAndCountry();
    return locale ? locale->first : "en";
}

std::string CountryCode() {
    const auto locale = LanguageAndCountry();
    return locale ? locale->second : "US";
}

std::string CurrencyCode() {
    std::string code;
    if (const locale_t locale = newlocale(LC_MONETARY_MASK, LocaleName("LC_MONETARY").c_str(), nullptr)) {
        code = Trim(nl_langinfo_l(INT_CURR_SYMBOL, locale));
        freelocale(locale);
    }
    return code.empty() ? "USD" : code;
}

std::optional<TimeZone> CurrentTimeZone() {
    tzset();
    const auto now = static_cast<time_t>(Clock::unixTime());
    tm local{};
    if (!localtime_r(&now, &local) || !*tzname[0]) {
        return std::nullopt;
    }
    return TimeZone{tzname[0], static_cast<int>(local.tm_gmtoff)};
}

std::optional<int> UtcOffsetAt(std::int64_t unixTime) {
    tzset();
    const auto time = static_cast<time_t>(unixTime);
    tm local{};
    if (!localtime_r(&time, &local) || !*tzname[0]) {
        return std::nullopt;
    }
    return static_cast<int>(local.tm_gmtoff);
}

std::string Model() {
    const std::string model = FirstLineOf("/sys/class/dmi/id/product_name");
    return model.empty() ? "Desktop" : model;
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

int64_t FreeBytes() {
    return FreeBytes(Paths::Cache());
}

int64_t FreeBytes(const fs::path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    return error ? 0 : static_cast<int64_t>(std::min<uintmax_t>(space.available, INT64_MAX));
}

int BatteryPercent() {
    for (const auto& supply : EntriesOf("/sys/class/power_supply")) {
        // A mouse's battery has the scope "Device".
        if (FirstLineOf(supply.path() / "type") == "Battery" && FirstLineOf(supply.path() / "scope") != "Device") {
            return std::clamp(ParseInt(FirstLineOf(supply.path() / "capacity")).value_or(100), 0, 100);
        }
    }
    return 100;
}

bool HasBluetooth() {
    return EntriesOf("/sys/class/bluetooth") != fs::directory_iterator();
}

void RequestPermission(Callback<void(bool granted)> answer) {
    const auto granted = std::make_shared<bool>(false);
    const auto check = RunJob([granted] { *granted = access(Paths::Data().c_str(), W_OK) == 0; });
    check->Then([granted, answer] { answer(*granted); });
}

} // namespace drevan::Device
