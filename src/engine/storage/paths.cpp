#include "engine/storage/paths.h"

#include "engine/core/files.h"
#include "engine/storage/settings.h"

#include <cstdlib>
#include <mutex>

namespace drevan::Paths {
namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path data;
    fs::path cache;
};

std::mutex mutex;
std::optional<Folders> opened;
std::optional<TemporaryDirectory> temporary;

fs::path UserFolder(const char* variable, const char* underHome) {
    if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute()) {
        return fs::path(value) / "drevan";
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        throw std::runtime_error("There is no home folder to save in: set HOME or pass --data-dir");
    }
    return fs::path(home) / underHome / "drevan";
}

/// A folder that is already there may be one the user shares on purpose, so it is left as it is. One that cannot be
/// made is named all the same: the launch finds that it cannot write there and tells the player so in the window.
fs::path MakePrivate(const fs::path& folder) {
    std::error_code refused;
    if (fs::create_directories(folder, refused)) {
        fs::permissions(folder, fs::perms::owner_all);
    }
    const fs::path named = fs::weakly_canonical(folder, refused);
    return refused ? fs::absolute(folder) : named;
}

Folders Under(const fs::path& root) {
    return {MakePrivate(root), MakePrivate(root / "cache")};
}

Folders Current() {
    const std::lock_guard lock(mutex);
    if (opened) {
        return *opened;
    }
    if (!temporary) {
        temporary.emplace();
    }
    return Under(temporary->path());
}

} // namespace

fs::path DataFolder(const fs::path& dataDirectory) {
    return MakePrivate(dataDirectory.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : dataDirectory);
}

void Open(const fs::path& dataDirectory) {
    const Folders folders = dataDirectory.empty()
                                ? Folders{DataFolder(), MakePrivate(UserFolder("XDG_CACHE_HOME", ".cache"))}
                                : Under(dataDirectory);
    Settings::LoadOverrides(folders.data / "settings.conf");
    const std::lock_guard lock(mutex);
    opened = folders;
}

void Close() {
    Settings::ClearOverrides();
    const std::lock_guard lock(mutex);
    opened.reset();
    temporary.reset();
}

bool isOpen() {
    const std::lock_guard lock(mutex);
    return opened.has_value();
}

fs::path Data() {
    return Current().data;
}

fs::path Cache() {
    return Current().cache;
}

} // namespace drevan::Paths
