#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/archives/content_hash.h"

namespace drevan {

class Archive;

/// Downloaded archives on disk, each under its hash.
namespace ArchiveCache {

/// False while its folder cannot be made.
bool IsReady();
/// The folder that the archives are kept in.
std::filesystem::path Folder();
/// Archives that are open stay usable. False when something could not be deleted. What stands where a folder of the
/// cache should be, a file or a link to itself, goes too, so that the folder can be made anew.
bool Contains(const ContentHash& hash);
int64_t BytesUsed();
bool Clear();

/// Null when it is not there, or no longer has that CRC.
std::shared_ptr<Archive> Open(const ContentHash& hash, uint32_t crc);
/// The file appears whole or not at all. Throws when it cannot be written.
void Store(const ContentHash& hash, std::string_view bytes);

} // namespace ArchiveCache

} // namespace drevan
