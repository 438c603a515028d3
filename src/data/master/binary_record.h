#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The binary form of master records. Numbers are little-endian; a text and a list start with a 32-bit count.
namespace drevan {

/// Collects the bytes of records.
class RecordWriter {
public:
    void Write(int value) { WriteBits(uint32_t(value), sizeof(value)); }
    void Write(int64_t value) { WriteBits(uint64_t(value), sizeof(value)); }
    void Write(float value);
    void Write(bool value) { WriteBits(value, 1); }
    void Write(const std::string& text);
    /// It would pass for a truth value.
    void Write(const char*) = delete;

    template <class E>
        requires std::is_enum_v<E>
    void Write(E value) {
        Write(static_cast<int>(value));
    }

    template <class Record>
        requires requires(const Record& record, RecordWriter& writer) { record.WriteToStream(writer); }
    void Write(const Record& record) {
        record.WriteToStream(*this);
    }

    template <class T>
    void WriteArray(const std::vector<T>& items) {
        Write(int(items.size()));
        for (const T& item : items) {
            Write(item);
        }
    }

    std::string bytes;

private:
    void WriteBits(uint64_t bits, size_t size);
};

/// Reads what a `RecordWriter` wrote. Reading past the end throws `std::out_of_range`.
class ByteArrayReader {
public:
    explicit ByteArrayReader(std::string bytes) : _bytes(std::move(bytes)) {}

    size_t Length() const { return _bytes.size(); }
    std::string ToString() const;

    int ReadInt32() { return int(ReadBits(sizeof(int))); }
    int64_t ReadInt64() { return int64_t(ReadBits(sizeof(int64_t))); }
    float ReadFloat();
    bool ReadBoolean() { return ReadBits(1) != 0; }
    std::string ReadBytes(size_t size);
    std::string ReadString();

    std::vector<int> ReadIntArray() { return ReadEach<int>(&ByteArrayReader::ReadInt32); }
    std::vector<float> ReadFloatArray() { return ReadEach<float>(&ByteArrayReader::ReadFloat); }
    std::vector<std::string> ReadStringArray() { return ReadEach<std::string>(&ByteArrayReader::ReadString); }
    template <class Record>
    std::vector<Record> ReadArray() {
        return ReadEach<Record>(&ByteArrayReader::ReadRecord<Record>);
    }

protected:
    /// An unsigned number of that many bytes.
    uint64_t ReadBits(size_t size);

    std::string _bytes;
    size_t _index = 0;

private:
    template <class Record>
    Record ReadRecord() {
        Record record;
        record.ReadFromByteArray(*this);
        return record;
    }

    template <class T>
    std::vector<T> ReadEach(T (ByteArrayReader::*read)()) {
        std::vector<T> items(ReadCount());
        for (T& item : items) {
            item = (this->*read)();
        }
        return items;
    }

    size_t ReadCount();
};

} // namespace drevan
