#include "engine/storage/database_files.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <span>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

namespace drevan::DatabaseFiles {
namespace {

namespace fs = std::filesystem;

// The write-ahead file's layout, as SQLite writes it: a header of 32 bytes, then frames of a header of 24 bytes and a
// page each. Every number is big-endian.
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kVersion = 3007000;

std::uint32_t BigEndian(std::span<const unsigned char> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           std::uint32_t(bytes[at + 3]);
}

/// SQLite's running checksum, over words of the byte order that the header's magic names.
struct Checksum {
    bool bigEndianWords;
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    void Add(std::span<const unsigned char> bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first += Word(bytes, at) + second;
            second += Word(bytes, at + 4) + first;
        }
    }
    bool Matches(std::span<const unsigned char> bytes, std::size_t at) const {
        return BigEndian(bytes, at) == first && BigEndian(bytes, at + 4) == second;
    }

private:
    std::uint32_t Word(std::span<const unsigned char> bytes, std::size_t at) const {
        return bigEndianWords ? BigEndian(bytes, at)
                              : std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
                                    std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
    }
};

std::optional<std::string> FindWriteAheadDamage(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, kHeaderSize> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        // A header cut short by a crash or a full disk, for frames never written: SQLite starts the file again.
        return std::nullopt;
    }
    const std::uint32_t magic = BigEndian(header, 0);
    const std::uint32_t pageSize = BigEndian(header, 8);
    Checksum sum{.bigEndianWords = (magic & 1) != 0};
    sum.Add(std::span(header).first(24));
    if ((magic & ~1u) != kMagic || BigEndian(header, 4) != kVersion || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0 || !sum.Matches(header, 24)) {
        return std::string("its write-ahead file's header is not one");
    }
    const auto salts = std::span(header).subspan(16, 8);
    const auto sameSalts = [&](std::span<const unsigned char> frame) {
        return std::equal(salts.begin(), salts.end(), frame.begin() + 8);
    };

    // The frames of the current run follow one another from the header, each checksum going on from the one before;
    // what lies beyond them is of an earlier run, which SQLite wrote over from the start, and carries other salts.
    std::vector<unsigned char> frame(kFrameHeaderSize + pageSize);
    bool inCurrentRun = true;
    for (std::uintmax_t index = 0;; ++index) {
        in.read(reinterpret_cast<char*>(frame.data()), std::streamsize(frame.size()));
        const auto got = std::size_t(in.gcount());
        if (got == 0) {
            return std::nullopt;
        }
        if (got < frame.size()) {
            // A frame cut short, as a crash or a full disk leaves the commit that was being written: one never
            // acknowledged, which SQLite passes over and writes over. A file cut by hand looks the same.
            return std::nullopt;
        }
        if (inCurrentRun) {
            sum.Add(std::span(frame).first(8));
            sum.Add(std::span(frame).subspan(kFrameHeaderSize));
            if (sameSalts(frame) && sum.Matches(frame, 16)) {
                continue;
            }
            if (sameSalts(frame)) {
                return fmt::format("frame {} of its write-ahead file does not read whole", index + 1);
            }
            inCurrentRun = false;
        } else if (sameSalts(frame)) {
            // Of the current run, beyond a frame that is not: that one was altered.
            return fmt::format("frame {} of its write-ahead file does not read whole", index);
        }
    }
}

} // namespace

fs::path WriteAheadOf(const fs::path& file) {
    return fs::path(file) += "-wal";
}

fs::path SharedIndexOf(const fs::path& file) {
    return fs::path(file) += "-shm";
}

std::optional<std::string> FindDamage(const fs::path& file) {
    std::error_code error;
    if (fs::is_regular_file(file, error) && fs::file_size(file, error) == 0 && !error) {
        return std::string("its file is empty");
    }
    const fs::path writeAhead = WriteAheadOf(file);
    // SQLite leaves these beside the file while it is open and after a crash, and would start a new database beside
    // them without a word.
    if (!fs::exists(fs::symlink_status(file, error)) && (fs::exists(fs::symlink_status(writeAhead, error)) ||
                                                         fs::exists(fs::symlink_status(SharedIndexOf(file), error)))) {
        return std::string("its file is missing, though its write-ahead file is there");
    }
    const std::uintmax_t size = fs::is_regular_file(writeAhead, error) ? fs::file_size(writeAhead, error) : 0;
    if (error || size == 0) {
        return std::nullopt;
    }
    return FindWriteAheadDamage(writeAhead);
}

bool IsDamage(int status) {
    return (status & 0xff) == SQLITE_CORRUPT || (status & 0xff) == SQLITE_NOTADB;
}

std::optional<std::string> FindDamage(sqlite3* database) {
    sqlite3_stmt* statement = nullptr;
    if (const int status = sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &statement, nullptr);
        status != SQLITE_OK) {
        return IsDamage(status) ? std::optional<std::string>(sqlite3_errmsg(database)) : std::nullopt;
    }
    std::vector<std::string> faults;
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (text && std::string_view(text) != "ok") {
            faults.emplace_back(text);
        }
    }
    sqlite3_finalize(statement);
    if (status != SQLITE_DONE) {
        return IsDamage(status) ? std::optional<std::string>(sqlite3_errstr(status)) : std::nullopt;
    }
    if (faults.empty()) {
        return std::nullopt;
    }
    return fmt::format("{}{}", faults.front(),
                       faults.size() > 1 ? fmt::format(" (and {} more)", faults.size() - 1) : "");
}

fs::path SetAside(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1,
                                          local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    fs::path aside;
    for (int copy = 1;; ++copy) {
        aside = file.parent_path() / fmt::format("{}-damaged-{}{}{}", file.stem().string(), stamp,
                                                 copy > 1 ? fmt::format("-{}", copy) : "", file.extension().string());
        std::error_code error;
        if (!fs::exists(fs::symlink_status(aside, error)) &&
            !fs::exists(fs::symlink_status(WriteAheadOf(aside), error))) {
            break;
        }
    }
    // The write-ahead file first: left alone beside a new main file, SQLite would read its frames into that one.
    std::error_code error;
    if (fs::exists(fs::symlink_status(WriteAheadOf(file), error))) {
        fs::rename(WriteAheadOf(file), WriteAheadOf(aside));
    }
    if (fs::exists(fs::symlink_status(file, error))) {
        fs::rename(file, aside);
    }
    fs::remove(SharedIndexOf(file), error);
    return aside;
}

} // namespace drevan::DatabaseFiles
