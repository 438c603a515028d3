#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct zip;

namespace drevan {

/// Bytes that lie in a file, mapped read-only: the system reads them in as they are first touched and may drop them
/// again while they go unread, so that a large resource read here and there costs only the pages that are read.
class MappedBytes {
public:
    /// Of an open file; null when it cannot be mapped there.
    static std::shared_ptr<const MappedBytes> Map(int descriptor, size_t offset, size_t size);

    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;
    ~MappedBytes();

    std::string_view bytes() const { return _bytes; }
    /// Gives back the pages read so far, as after reading the whole once: they are read from the file again when
    /// next touched.
    void LetGo() const;

private:
    MappedBytes() = default;

    void* _start = nullptr;
    size_t _length = 0;
    std::string_view _bytes;
};

/// The entries of a zip file, by index.
class ZipReader {
public:
    /// Null when it is not a zip file.
    static std::unique_ptr<ZipReader> Open(const std::filesystem::path& file);
    static std::unique_ptr<ZipReader> FromBytes(std::string bytes);

    ZipReader() = default;
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;
    ~ZipReader();

    std::string comment() const;
    size_t count() const;
    std::string NameOf(size_t index) const;
    std::string CommentOf(size_t index) const;
    /// Throws when the entry is damaged or absurdly large.
    std::string Read(size_t index) const;
    /// The bytes of an entry stored uncompressed in a zip opened from a file, where they lie in it, checked against
    /// their checksum and then let go (see `MappedBytes::LetGo`). Null for any other entry, which `Read` reads; throws
    /// as `Read` does.
    std::shared_ptr<const MappedBytes> MapStored(size_t index) const;

private:
    /// The file that it was opened from, if it was.
    int _descriptor = -1;
    /// Where each entry's local header lies in that file, read when first needed.
    mutable std::map<std::string, uint64_t, std::less<>> _headerOffsets;
    std::string _bytes;
    zip* _zip = nullptr;
};

} // namespace drevan
