#pragma once

#include "data/master/binary_record.h"

namespace drevan {

/// A reader of little-endian data of every width. Reading past the end throws `std::out_of_range`.
class BinDataImport : private ByteArrayReader {
public:
    using ByteArrayReader::ByteArrayReader;

    bool isEnd() const { return _index >= Length(); }

    int64_t GetLong() { return Get<int64_t>(); }
    uint64_t GetULong() { return Get<uint64_t>(); }
    int32_t GetInt() { return Get<int32_t>(); }
    uint32_t GetUInt() { return Get<uint32_t>(); }
    int16_t GetShort() { return Get<int16_t>(); }
    uint16_t GetUShort() { return Get<uint16_t>(); }
    uint8_t GetByte() { return Get<uint8_t>(); }
    int8_t GetSByte() { return Get<int8_t>(); }
    std::vector<int> GetIntArray() { return ReadIntArray(); }

    /// A field of that many bytes, up to its first zero.
    std::string GetLenString(size_t n) {
        const std::string field = ReadBytes(n);
        return field.substr(0, field.find('\0'));
    }
    /// Up to the next zero, which is skipped.
    std::string GetString() { return GetLenString(std::min(_bytes.find('\0', _index), Length()) - _index + 1); }

private:
    template <class T>
    T Get() {
        return T(ReadBits(sizeof(T)));
    }
};

} // namespace drevan
