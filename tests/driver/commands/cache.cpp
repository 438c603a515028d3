// The download cache under a client's data folder, spoilt as another program or a user can.

#include "driver/command.h"
#include "driver/journey.h"
#include "engine/core/files.h"

#include <filesystem>

namespace drevan::drive {
namespace {

void Cache(Journey& journey, const Line& line) {
    namespace fs = std::filesystem;
    if (journey.running()) {
        throw Failure("the cache changes only while no client uses it: `kill` it first");
    }
    const std::string& how = line.words[0].text;
    const fs::path cache = journey.dataFolder() / "cache";
    if (how == "archives-file") {
        fs::remove_all(cache / "archives");
        // The profile may have no cache folder yet, and the file needs one to stand in.
        fs::create_directories(cache);
        WriteFileAtomic(cache / "archives", "x\n");
    } else if (how == "file") {
        // Clears whatever stands there, be it a folder, a file or the link that `loop` left:
        // remove_all deletes a link itself and does not follow it.
        fs::remove_all(cache);
        WriteFileAtomic(cache, "x\n");
    } else if (how == "loop") {
        fs::remove_all(cache);
        // The link's target is the bare name "cache", which is resolved from the link's own folder
        // and so leads back to the link. Opening anything through it fails.
        fs::create_directory_symlink(cache.filename(), cache);
    } else {
        throw Failure("the cache's archives are a file, the cache is a file, or a link to itself");
    }
}

const Command cache("cache archives-file|file|loop",
                    "with the client down, puts a file where the current profile's downloaded archives were, or where "
                    "its whole download cache was, or makes the cache a link to itself",
                    Cache);

} // namespace
} // namespace drevan::drive
