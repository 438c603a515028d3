#include "sandbox/server/console_log.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace drevan::sandbox {
namespace {

/// The size is looked at after so many bytes, which is what the file may pass the most by.
constexpr std::size_t kLookEvery = 64 << 10;

void WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A full disk or a closed stream: the line is lost, and the request goes on.
        if (written <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

ConsoleLog& ConsoleLog::Get() {
    static ConsoleLog log;
    return log;
}

void ConsoleLog::Write(std::string_view line) {
    std::string text(line);
    text += '\n';
    const std::lock_guard lock(_mutex);
    WriteAll(STDERR_FILENO, text);
    _sinceLooked += text.size();
    if (_sinceLooked >= kLookEvery) {
        _sinceLooked = 0;
        KeepSmall();
    }
}

std::string ConsoleLog::Quote(std::string_view text) {
    if (text.size() <= kMostQuoted) {
        return std::string(text);
    }
    std::size_t end = kMostQuoted;
    // Not into the middle of a UTF-8 sequence.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return fmt::format("{}... ({} bytes)", text.substr(0, end), text.size());
}

void ConsoleLog::KeepSmall() {
    struct stat status{};
    if (fstat(STDERR_FILENO, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) < kMostBytes) {
        return;
    }
    std::error_code error;
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/fd/2", error);
    if (!error && file.is_absolute()) {
        // A full disk may refuse the copy: the lines are then let go, so that the file stays within its bound.
        std::filesystem::copy_file(file, file.string() + ".old", std::filesystem::copy_options::overwrite_existing,
                                   error);
    }
    // The file is emptied in place: whoever started the sandbox keeps it open, and may hold a lock on it.
    if (ftruncate(STDERR_FILENO, 0) == 0) {
        lseek(STDERR_FILENO, 0, SEEK_SET);
        const std::string kept = error ? "could not be kept" : fmt::format("is in {}.old", file.filename().string());
        WriteAll(STDERR_FILENO,
                 fmt::format("sandbox: the log passed {} MB, and what it held {}\n", kMostBytes >> 20, kept));
    }
}

} // namespace drevan::sandbox
