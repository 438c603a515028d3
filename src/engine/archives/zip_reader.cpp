#include "engine/archives/zip_reader.h"

#include "engine/core/crypto.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <array>
#include <map>
#include <optional>
#include <span>

namespace drevan {
namespace {

constexpr zip_uint64_t kMaxEntrySize = 256 << 20;

std::string TextOrEmpty(const char* text) {
    return text ? text : "";
}

/// A little-endian number of the zip format.
uint32_t NumberAt(std::span<const char> bytes, size_t at, size_t size) {
    uint32_t number = 0;
    for (size_t i = 0; i < size; ++i) {
        number |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    }
    return number;
}

/// Reads `bytes.size()` bytes from `offset` of an open file, or fails.
bool ReadAt(int descriptor, size_t offset, std::span<char> bytes) {
    return pread(descriptor, bytes.data(), bytes.size(), off_t(offset)) == std::ssize(bytes);
}

/// Where an entry's data begins in the file: after its local header, whose name and extra field may differ in length
/// from those of the central directory. None when the header is not there.
std::optional<size_t> DataOffset(int descriptor, uint64_t headerOffset) {
    constexpr size_t kHeaderSize = 30;
    constexpr uint32_t kHeaderSignature = 0x04034b50;
    std::array<char, kHeaderSize> header{};
    if (!ReadAt(descriptor, headerOffset, header) || NumberAt(header, 0, 4) != kHeaderSignature) {
        return std::nullopt;
    }
    return headerOffset + kHeaderSize + NumberAt(header, 26, 2) + NumberAt(header, 28, 2);
}

/// The place of each entry's local header, by name, from the central directory at the end of the file.
std::map<std::string, uint64_t, std::less<>> HeaderOffsets(int descriptor) {
    constexpr size_t kEndSize = 22;
    constexpr size_t kMostComment = 0xFFFF;
    constexpr uint32_t kEndSignature = 0x06054b50;
    constexpr uint32_t kEntrySignature = 0x02014b50;
    constexpr size_t kEntrySize = 46;
    std::map<std::string, uint64_t, std::less<>> offsets;
    struct stat file{};
    if (fstat(descriptor, &file) != 0) {
        return offsets;
    }
    const auto fileSize = size_t(file.st_size);
    const size_t tailSize = std::min(fileSize, kEndSize + kMostComment);
    std::string tail(tailSize, '\0');
    if (!ReadAt(descriptor, fileSize - tailSize, tail)) {
        return offsets;
    }
    size_t end = tailSize < kEndSize ? std::string::npos : tailSize - kEndSize;
    while (end != std::string::npos && NumberAt(tail, end, 4) != kEndSignature) {
        end = end == 0 ? std::string::npos : end - 1;
    }
    if (end == std::string::npos) {
        return offsets;
    }
    const size_t directorySize = NumberAt(tail, end + 12, 4);
    const size_t directoryOffset = NumberAt(tail, end + 16, 4);
    std::string directory(directorySize, '\0');
    if (directoryOffset + directorySize > fileSize || !ReadAt(descriptor, directoryOffset, directory)) {
        return offsets;
    }
    for (size_t at = 0; at + kEntrySize <= directory.size() && NumberAt(directory, at, 4) == kEntrySignature;) {
        const size_t nameSize = NumberAt(directory, at + 28, 2);
        const size_t next =
            at + kEntrySize + nameSize + NumberAt(directory, at + 30, 2) + NumberAt(directory, at + 32, 2);
        if (next > directory.size()) {
            break;
        }
        offsets.emplace(directory.substr(at + kEntrySize, nameSize), NumberAt(directory, at + 42, 4));
        at = next;
    }
    return offsets;
}

} // namespace

std::shared_ptr<const MappedBytes> MappedBytes::Map(int descriptor, size_t offset, size_t size) {
    // A page beyond the end of the file could not be read.
    struct stat file{};
    if (fstat(descriptor, &file) != 0 || offset + size > size_t(file.st_size)) {
        return nullptr;
    }
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t start = offset / page * page;
    std::shared_ptr<MappedBytes> mapped(new MappedBytes());
    mapped->_length = offset - start + size;
    // The mapping keeps the file that it was made from, even once another takes its name.
    void* const at = mmap(nullptr, mapped->_length, PROT_READ, MAP_PRIVATE, descriptor, off_t(start));
    if (at == MAP_FAILED) {
        return nullptr;
    }
    mapped->_start = at;
    mapped->_bytes = std::string_view(static_cast<const char*>(at) + (offset - start), size);
    return mapped;
}

MappedBytes::~MappedBytes() {
    if (_start) {
        munmap(_start, _length);
    }
}

void MappedBytes::LetGo() const {
    madvise(_start, _length, MADV_DONTNEED);
}

std::unique_ptr<ZipReader> ZipReader::Open(const std::filesystem::path& file) {
    auto reader = std::make_unique<ZipReader>();
    // The library reads the same file as the stored entries are mapped from, whatever takes its name later.
    reader->_descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const int forLibrary = reader->_descriptor < 0 ? -1 : fcntl(reader->_descriptor, F_DUPFD_CLOEXEC, 0);
    reader->_zip = forLibrary < 0 ? nullptr : zip_fdopen(forLibrary, ZIP_RDONLY, nullptr);
    if (!reader->_zip && forLibrary >= 0) {
        close(forLibrary);
    }
    return reader->_zip ? std::move(reader) : nullptr;
}

std::unique_ptr<ZipReader> ZipReader::FromBytes(std::string bytes) {
    // The library would take no bytes at all for an empty archive.
    if (bytes.empty()) {
        return nullptr;
    }
    auto reader = std::make_unique<ZipReader>();
    reader->_bytes = std::move(bytes);
    zip_source_t* source = zip_source_buffer_create(reader->_bytes.data(), reader->_bytes.size(), 0, nullptr);
    reader->_zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!reader->_zip) {
        zip_source_free(source);
        return nullptr;
    }
    return reader;
}

ZipReader::~ZipReader() {
    zip_discard(_zip);
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

std::string ZipReader::comment() const {
    return TextOrEmpty(zip_get_archive_comment(_zip, nullptr, 0));
}

size_t ZipReader::count() const {
    return static_cast<size_t>(zip_get_num_entries(_zip, 0));
}

std::string ZipReader::NameOf(size_t index) const {
    return TextOrEmpty(zip_get_name(_zip, index, 0));
}

std::string ZipReader::CommentOf(size_t index) const {
    return TextOrEmpty(zip_file_get_comment(_zip, index, nullptr, 0));
}

std::string ZipReader::Read(size_t index) const {
    zip_stat_t status;
    if (zip_stat_index(_zip, index, 0, &status) == 0 && status.size <= kMaxEntrySize) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_zip, index, 0), zip_fclose);
        std::string bytes(status.size, '\0');
        // The checksum is compared only by a read that meets the end.
        char beyond = 0;
        if (file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
            zip_fread(file.get(), &beyond, 1) == 0) {
            return bytes;
        }
    }
    throw std::runtime_error("the stored data is damaged");
}

std::shared_ptr<const MappedBytes> ZipReader::MapStored(size_t index) const {
    zip_stat_t status;
    if (_descriptor < 0 || zip_stat_index(_zip, index, 0, &status) != 0 || status.comp_method != ZIP_CM_STORE ||
        (status.valid & ZIP_STAT_CRC) == 0 || status.size == 0 || status.size > kMaxEntrySize) {
        return nullptr;
    }
    if (_headerOffsets.empty()) {
        _headerOffsets = HeaderOffsets(_descriptor);
    }
    const auto header = _headerOffsets.find(NameOf(index));
    const std::optional<size_t> offset =
        header == _headerOffsets.end() ? std::nullopt : DataOffset(_descriptor, header->second);
    const auto mapped = offset ? MappedBytes::Map(_descriptor, *offset, status.size) : nullptr;
    if (!mapped) {
        return nullptr;
    }
    if (Crc32(mapped->bytes()) != status.crc) {
        throw std::runtime_error("the stored data is damaged");
    }
    mapped->LetGo();
    return mapped;
}

} // namespace drevan
