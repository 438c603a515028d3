#include "engine/archives/archive_cache.h"

#include "engine/archives/archive.h"
#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/storage/paths.h"

namespace drevan::ArchiveCache {
namespace {

std::filesystem::path Folder() {
    return Paths::Cache() / "archives";
}

std::filesystem::path FileOf(const ContentHash& hash) {
    return Folder() / hash.text();
}

} // namespace

bool IsReady() {
    std::error_code error;
    std::filesystem::create_directories(Folder(), error);
    return !error;
}

bool Contains(const ContentHash& hash) {
    std::error_code error;
    return std::filesystem::is_regular_file(FileOf(hash), error);
}

int64_t BytesUsed() {
    int64_t total = 0;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(Folder(), error)) {
        const auto size = file.file_size(error);
        total += error ? 0 : static_cast<int64_t>(size);
    }
    return total;
}

bool Clear() {
    std::error_code error;
    std::filesystem::remove_all(Folder(), error);
    return !error;
}

std::shared_ptr<Archive> Open(const ContentHash& hash, uint32_t crc) {
    std::optional<std::string> bytes = TryReadFile(FileOf(hash));
    return bytes && Crc32(*bytes) == crc ? Archive::FromBytes(std::move(*bytes)) : nullptr;
}

void Store(const ContentHash& hash, std::string_view bytes) {
    WriteFileAtomic(FileOf(hash), bytes);
}

} // namespace drevan::ArchiveCache
