#include "engine/archives/archive_cache.h"

#include "engine/archives/archive.h"
#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/storage/paths.h"

namespace drevan::ArchiveCache {
namespace {

namespace fs = std::filesystem;

fs::path FileOf(const ContentHash& hash) {
    return Folder() / hash.text();
}

/// Takes away a file, or a link that leads to itself, where a folder should be. A folder, or a link to one, is the
/// user's to keep; so is a link that leads nowhere, which may lead to a disk that is not there yet.
void RemoveWhatBlocks(const fs::path& place) {
    std::error_code error;
    const fs::file_type type = fs::status(place, error).type();
    const bool loops = error == std::errc::too_many_symbolic_link_levels;
    if (loops || type == fs::file_type::regular) {
        fs::remove(place, error);
    }
}

} // namespace

fs::path Folder() {
    return Paths::Cache() / "archives";
}

bool IsReady() {
    std::error_code error;
    fs::create_directories(Folder(), error);
    return !error;
}

bool Contains(const ContentHash& hash) {
    std::error_code error;
    return fs::is_regular_file(FileOf(hash), error);
}

int64_t BytesUsed() {
    int64_t total = 0;
    std::error_code error;
    for (const auto& file : fs::directory_iterator(Folder(), error)) {
        const auto size = file.file_size(error);
        total += error ? 0 : static_cast<int64_t>(size);
    }
    return total;
}

bool Clear() {
    RemoveWhatBlocks(Paths::Cache());
    RemoveWhatBlocks(Folder());
    std::error_code error;
    fs::remove_all(Folder(), error);
    return !error && IsReady();
}

std::shared_ptr<Archive> Open(const ContentHash& hash, uint32_t crc) {
    std::optional<std::string> bytes = TryReadFile(FileOf(hash));
    return bytes && Crc32(*bytes) == crc ? Archive::FromBytes(std::move(*bytes)) : nullptr;
}

void Store(const ContentHash& hash, std::string_view bytes) {
    WriteFileAtomic(FileOf(hash), bytes);
}

} // namespace drevan::ArchiveCache
