/*
 * Builds a zip archive in memory with libzip and gives it back as a string. WriteZip opens an
 * archive over a memory source, lets Add put in each entry, closes it, and only then reads the
 * source, since closing is what writes the bytes. Every entry gets the same fixed date, so the
 * time of the run leaves no trace in the result.
 */
#include "pack/zip_writer.h"

#include <zip.h>

namespace drevan::pack {
namespace {

// A DOS date keeps the day in the low five bits, then the month, then the years since 1980, so
// this is 1 January 1980.
constexpr zip_uint16_t FirstDosDate = 1 << 5 | 1;
constexpr zip_uint32_t CompressionLevel = 4;

zip_t* StartZip(zip_source_t* memory) {
    // The library fills some statics here at first use, with no lock of its own.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
}

bool Add(zip_t* zip, const ZipEntry& entry) {
    // The 0 tells the library not to free the bytes. It does not copy them either, so they must
    // stay in place until zip_close.
    zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive takes over the source only when the entry is added; until then it has to be
        // freed here.
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(zip, index, entry.compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, CompressionLevel) ==
               0 &&
           zip_file_set_dostime(zip, index, 0, FirstDosDate, 0) == 0 &&
           zip_file_set_comment(zip, index, entry.comment.data(), entry.comment.size(), ZIP_FL_ENC_UTF_8) == 0;
}

} // namespace

std::string WriteZip(const std::vector<ZipEntry>& entries, std::string_view comment) {
    // The signature and 18 zeros make the 22 bytes of an end record that counts no entries.
    if (entries.empty()) {
        // The library writes nothing at all for an empty archive; this is a bare end record.
        return std::string("PK\5\6").append(18, '\0');
    }
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* zip = StartZip(memory.get());
    if (!zip) {
        throw std::runtime_error("cannot start an archive");
    }
    // An opened archive owns the source and frees it on closing. This second reference keeps the
    // bytes for reading back and is the one that `memory` gives up; if opening fails, the source
    // still belongs to `memory` alone.
    zip_source_keep(memory.get());
    if (!std::ranges::all_of(entries, [&](const ZipEntry& entry) { return Add(zip, entry); }) ||
        zip_set_archive_comment(zip, comment.data(), comment.size()) != 0 || zip_close(zip) != 0) {
        // The message belongs to the archive, so it is copied before zip_discard. A failed
        // zip_close leaves the archive open, which is why that case needs the discard as well.
        const std::string message = zip_strerror(zip);
        zip_discard(zip);
        throw std::runtime_error("cannot write an archive: " + message);
    }

    zip_stat_t status;
    // The size is known only now that the archive is closed.
    zip_source_stat(memory.get(), &status);
    std::string bytes(status.size, '\0');
    if (zip_source_open(memory.get()) != 0 ||
        zip_source_read(memory.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) {
        throw std::runtime_error("cannot read back an archive");
    }
    return bytes;
}

} // namespace drevan::pack
