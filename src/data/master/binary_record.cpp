/*
 * Breaks numbers into bytes, lowest first, and puts them back together. Floats and text lengths go
 * through the integer form, and every read passes through ReadBytes, which checks the bounds and
 * moves the index.
 */
#include "data/master/binary_record.h"

#include <bit>
#include <fmt/core.h>
#include <stdexcept>

namespace drevan {

void RecordWriter::Write(float value) {
    Write(std::bit_cast<int>(value));
}

void RecordWriter::Write(const std::string& text) {
    Write(int(text.size()));
    bytes += text;
}

void RecordWriter::WriteBits(uint64_t bits, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        // 0x0102 in four bytes gives 02 01 00 00.
        bytes.push_back(char(bits >> (8 * i)));
    }
}

std::string ByteArrayReader::ToString() const {
    return fmt::format("Length = {}, index = {}", Length(), _index);
}

float ByteArrayReader::ReadFloat() {
    return std::bit_cast<float>(ReadInt32());
}

std::string ByteArrayReader::ReadBytes(size_t size) {
    // The index stays within the length, so this subtraction cannot wrap, as adding a huge size to
    // the index could.
    if (size > Length() - _index) {
        throw std::out_of_range(fmt::format("size = {}, {}", size, ToString()));
    }
    _index += size;
    return _bytes.substr(_index - size, size);
}

std::string ByteArrayReader::ReadString() {
    // A negative length reads as an empty text.
    return ReadBytes(std::max(ReadInt32(), 0));
}

uint64_t ByteArrayReader::ReadBits(size_t size) {
    const std::string bytes = ReadBytes(size);
    uint64_t bits = 0;
    for (size_t i = 0; i < size; ++i) {
        // Without uint8_t, a byte from 0x80 up could widen as a negative char and set all the
        // higher bits.
        bits |= uint64_t{uint8_t(bytes[i])} << (8 * i);
    }
    return bits;
}

size_t ByteArrayReader::ReadCount() {
    // A record may write nothing, so the bytes that are left do not bound a count; no table comes near this.
    constexpr int kMostItems = 1 << 20;
    const int count = ReadInt32();
    if (count < 0 || count > kMostItems) {
        throw std::out_of_range(fmt::format("count = {}, {}", count, ToString()));
    }
    return count;
}

} // namespace drevan
