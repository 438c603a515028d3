/*
 * Reads files whole, and replaces them by writing a draft beside the target and renaming it into
 * place. Failures of the C calls leave through `Fail`, which turns `errno` into a
 * std::system_error.
 */
#include "engine/core/files.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <fmt/format.h>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace drevan {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
    // Taken first, since building the message may change `errno`.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, path.string()));
}

// A rename survives a power cut only once its folder is synced. A failure here is ignored: the new
// contents are already in place.
void SyncFolderOf(const fs::path& path) {
    if (const int folder = open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

} // namespace

std::string ReadFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) {
        Fail("read", path);
    }
    std::string bytes;
    char buffer[1 << 16];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) {
        bytes.append(buffer, count);
    }
    // `fread` returns 0 at the end and on an error alike; only this tells them apart.
    if (std::ferror(file.get())) {
        Fail("read", path);
    }
    return bytes;
}

std::optional<std::string> TryReadFile(const fs::path& path) {
    try {
        return ReadFile(path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void WriteFileAtomic(const fs::path& path, std::string_view bytes, Durability durability, Readers readers) {
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }

    static std::atomic<unsigned> serial;
    // The process id and the serial keep concurrent writers off each other's drafts. The same
    // folder means the same file system, which `rename` needs.
    const std::string draft = fmt::format("{}.{}-{}.part", path.string(), getpid(), serial++);
    // The target ends up with this mode, since the rename puts the draft in its place.
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                                readers == Readers::Owner ? S_IRUSR | S_IWUSR : 0666);
    const File file(descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr, std::fclose);
    if (!file) {
        if (descriptor >= 0) {
            close(descriptor);
        }
        Fail("write", path);
    }
    // The order matters: `fflush` hands the bytes to the system, `fsync` puts them on the disk,
    // and only then may the draft take the name. `fwrite` returns 0 for no bytes, hence the test
    // for empty.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 &&
                         (durability == Durability::Process || fsync(fileno(file.get())) == 0) &&
                         std::rename(draft.c_str(), path.c_str()) == 0;
    if (!written) {
        // `unlink` may overwrite the reason that `Fail` reports.
        const int error = errno;
        unlink(draft.c_str());
        errno = error;
        Fail("write", path);
    }
    if (durability == Durability::Disk) {
        SyncFolderOf(path);
    }
}

TemporaryDirectory::TemporaryDirectory() {
    std::string name = fs::temp_directory_path() / "drevan-XXXXXX";
    if (!mkdtemp(name.data())) {
        Fail("create", name);
    }
    _path = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // With an error code given, a failed removal does not throw out of the destructor.
    fs::remove_all(_path, ignored);
}

} // namespace drevan
