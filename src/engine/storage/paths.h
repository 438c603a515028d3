#pragma once

#include <filesystem>

/// Where the client keeps its files. Until `Open` is called both folders are temporary and preferences live in
/// memory, so a test can never touch a player's save.
namespace drevan::Paths {

/// Called once at start-up, before anything reads a preference. Uses `dataDirectory` (the cache goes in its `cache`
/// folder) or, when that is empty, `drevan` under $XDG_DATA_HOME and $XDG_CACHE_HOME. Makes the folders, owner-only,
/// and reads the user's settings.conf from the data folder. Throws if it cannot.
void Open(const std::filesystem::path& dataDirectory = {});

/// The data folder that `Open` uses for `dataDirectory`, made as it makes it; nothing is read.
std::filesystem::path DataFolder(const std::filesystem::path& dataDirectory = {});

/// Goes back to temporary folders, fresh and empty.
void Close();
bool isOpen();

/// For what cannot be fetched again. It exists.
std::filesystem::path Data();

/// For downloads. It exists.
std::filesystem::path Cache();

} // namespace drevan::Paths
