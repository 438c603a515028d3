/*
 * Keeps a folder of files up to date between runs by noting the key, digest, checksum and size of
 * each. The constructor reads the notes of the last run and deletes them, Put reuses or makes
 * files, and Finish writes the new notes. Finish has to come last, when no Put is running, as it
 * reads `_now` without the lock.
 */
#include "pack/output_folder.h"

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "pack/product.h"

namespace drevan::pack {
namespace {

constexpr std::string_view StateFile = ".packed";

} // namespace

OutputFolder::OutputFolder(std::filesystem::path root) : _root(std::move(root)) {
    std::istringstream state(TryReadFile(_root / StateFile).value_or(""));
    std::string path;
    // White space divides the fields, so a path, key or digest must contain none.
    for (File file; state >> path >> file.key >> file.digest >> file.crc >> file.size;) {
        _before[path] = file;
    }
    // Should this run stop half way, the next must not trust what the last one noted.
    std::filesystem::remove(_root / StateFile);
}

OutputFolder::File OutputFolder::Put(const std::string& path, const std::string& key,
                                     const std::function<std::string()>& make) {
    const auto before = _before.find(path);
    std::error_code absent;
    // For a missing file, file_size answers the largest number instead of throwing, which matches
    // no noted size, so the file is made again.
    const bool isCurrent = before != _before.end() && before->second.key == key &&
                           std::filesystem::file_size(_root / path, absent) == before->second.size;
    File file;
    if (isCurrent) {
        file = before->second;
    } else {
        const std::string bytes = make();
        WriteFileAtomic(_root / path, bytes);
        file = {key, Digest(bytes), Crc32(bytes), bytes.size()};
    }
    // Taken only now, so that `make` and the writing can run on several threads at once; `_before`
    // no longer changes and needs no lock.
    const std::lock_guard lock(_mutex);
    _written += isCurrent ? 0 : 1;
    return _now[path] = file;
}

void OutputFolder::Finish() {
    for (const auto& [path, file] : _before) {
        if (!_now.contains(path)) {
            std::filesystem::remove(_root / path);
        }
    }
    std::string state;
    for (const auto& [path, file] : _now) {
        state += fmt::format("{} {} {} {} {}\n", path, file.key, file.digest, file.crc, file.size);
    }
    WriteFileAtomic(_root / StateFile, state);
}

} // namespace drevan::pack
