/*
 * Writes and reads a string table as one run of bytes. Reading works on a view that each helper
 * shortens from the front, so the order of the calls is the order of the file.
 */
#include "data/codec/string_table_format.h"

#include <cstdint>
#include <stdexcept>

namespace drevan::StringTableFormat {
namespace {

void WriteString(std::string& bytes, std::string_view text) {
    size_t length = text.size();
    // Seven bits at a time, lowest first, with the top bit set while more follow: 300 becomes 0xAC
    // 0x02.
    for (; length >= 0x80; length >>= 7) {
        bytes += static_cast<char>(length | 0x80);
    }
    bytes += static_cast<char>(length);
    bytes += text;
}

// The result points into the caller's buffer and lives only as long as that does.
std::string_view Take(std::string_view& bytes, uint64_t count) {
    if (count > bytes.size()) {
        throw std::runtime_error("the string table is cut short");
    }
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

uint32_t TakeByte(std::string_view& bytes) {
    return static_cast<unsigned char>(Take(bytes, 1).front());
}

std::string_view TakeString(std::string_view& bytes) {
    uint64_t length = 0;
    // Five bytes at most, 35 bits in all, which the 64-bit length holds without overflow.
    for (int shift = 0; shift < 35; shift += 7) {
        const uint64_t byte = TakeByte(bytes);
        length |= (byte & 0x7F) << shift;
        if (byte < 0x80) {
            return Take(bytes, length);
        }
    }
    throw std::runtime_error("the string table has a bad length");
}

} // namespace

std::string Write(const Table& table) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(table.size() >> shift);
    }
    for (const auto& [key, text] : table) {
        WriteString(bytes, key);
        WriteString(bytes, text);
    }
    return bytes;
}

Table Read(std::string_view bytes) {
    uint32_t count = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        count |= TakeByte(bytes) << shift;
    }
    Table table;
    // The count is taken as signed, so a negative one gives an empty table.
    for (auto left = static_cast<int32_t>(count); left > 0; --left) {
        // Key and text are taken in separate statements, because the order in which arguments are
        // evaluated is not fixed.
        const std::string key(TakeString(bytes));
        if (!table.emplace(key, TakeString(bytes)).second) {
            throw std::runtime_error("the string table repeats the key " + key);
        }
    }
    return table;
}

} // namespace drevan::StringTableFormat
