#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct zip;

namespace drevan {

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

private:
    std::string _bytes;
    zip* _zip = nullptr;
};

} // namespace drevan
