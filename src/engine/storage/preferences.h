#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Texts and integers kept by key between runs. A write is on the disk when it returns, so there is nothing to flush;
/// one that cannot be made throws and leaves the old value. Main thread only.
///
/// Unless `Paths::Open` was called, the store is in memory and ends with the engine.
namespace drevan::Preferences {

/// What a write throws when the store or the disk under it will not take it: a full or read-only disk, a folder that
/// may not be written. The stored value is then the old one, in memory and on the disk.
struct Refused : std::runtime_error {
    using runtime_error::runtime_error;
};

bool Has(std::string_view key);

/// A key that is missing, or holds the other kind of value, gives the fallback.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);

void Delete(std::string_view key);
void DeleteAll();

/// The store's file when it could not be opened, as when a folder stands in its place: the store is then empty and
/// refuses every write.
std::optional<std::filesystem::path> UnusableFile();

/// Where the store's file was set aside, with its journal, when it was found damaged as it opened: a new one holds
/// the entries that could still be read of it, and the others are missing.
std::optional<std::filesystem::path> DamagedCopy();

/// The store's file when it opened but may only be read: what it held is there, and every write is refused.
std::optional<std::filesystem::path> ReadOnlyFile();

} // namespace drevan::Preferences
