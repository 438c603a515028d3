#include "engine/archives/zip_reader.h"

#include <zip.h>

namespace drevan {
namespace {

constexpr zip_uint64_t kMaxEntrySize = 256 << 20;

std::string TextOrEmpty(const char* text) {
    return text ? text : "";
}

} // namespace

std::unique_ptr<ZipReader> ZipReader::Open(const std::filesystem::path& file) {
    auto reader = std::make_unique<ZipReader>();
    reader->_zip = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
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

} // namespace drevan
