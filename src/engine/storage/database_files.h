#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

/// The files of an SQLite database kept with a write-ahead file, looked at for damage before and after it is opened,
/// and set aside when they are damaged. SQLite passes over a write-ahead file or a frame of one that does not read
/// whole, and over a main file of no bytes, without a word: what they held would be lost unseen. Any thread.
namespace drevan::DatabaseFiles {

/// The file beside `file` that SQLite keeps what was written since the last checkpoint in.
std::filesystem::path WriteAheadOf(const std::filesystem::path& file);
/// The shared-memory index of the write-ahead file, which SQLite makes again when it is missing.
std::filesystem::path SharedIndexOf(const std::filesystem::path& file);

/// Why the files on the disk are damaged, before SQLite opens them; nothing when they look sound. Damaged are a main
/// file of no bytes, and a write-ahead file whose header is not one or of which a frame of its current run does not
/// read whole, and a missing file beside its write-ahead file or its index. Sound are a missing file alone, an empty
/// write-ahead file, frames of an earlier run left beyond the current one's, and a write-ahead file that ends within
/// its header or a frame, as a crash or a full disk leaves a commit that was never acknowledged.
std::optional<std::string> FindDamage(const std::filesystem::path& file);

/// Why the open database is damaged, by SQLite's quick check of every page; nothing when it is sound, or when the
/// check could not be made for another reason than damage (a lock held elsewhere, a file that cannot be read), which
/// the database's own use then meets and names.
std::optional<std::string> FindDamage(sqlite3* database);

/// Whether an SQLite result code says that the files are damaged.
bool IsDamage(int status);

/// Moves the file and its write-ahead file to a name of their own beside them, dated to the second, as SQLite pairs
/// them, and drops the shared-memory index, which SQLite makes again; gives the new name of the file. Throws
/// `std::filesystem::filesystem_error` when they cannot be moved.
std::filesystem::path SetAside(const std::filesystem::path& file);

} // namespace drevan::DatabaseFiles
