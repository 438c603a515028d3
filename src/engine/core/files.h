#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace drevan {

/// The whole file. Throws std::system_error, naming the file and the reason.
std::string ReadFile(const std::filesystem::path& path);

/// The whole file, or nothing if it is missing or unreadable.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

enum class Durability {
    /// Survives the program being killed. For what can be made or fetched again.
    Process,
    /// Also survives a power cut, at the price of waiting for the disk.
    Disk,
};

enum class Readers {
    /// As the user's file mask allows.
    Anyone,
    /// The owner alone, whatever the folder's mode: for what identifies the player or the device.
    Owner,
};

/// Replaces the file in one step, so a reader sees the old or the new contents and never a part. Makes missing folders.
/// Throws std::system_error and then leaves the old file as it was.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     Durability durability = Durability::Process, Readers readers = Readers::Anyone);

/// A fresh owner-only folder that is removed, with its contents, when this goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace drevan
