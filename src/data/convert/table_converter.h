#pragma once

#include "data/master/binary_record.h"
#include "data/master/table_row.h"
#include "engine/core/files.h"
#include "engine/core/function_ref.h"

namespace drevan {

/// For tools: turns comma-separated source tables into records, and records into binary table files.
/// A failure is logged and passed on, and writes no file.
namespace TableConverter {

using Path = std::filesystem::path;

/// The lines of a text file: UTF-8, unless a byte-order mark says UTF-16.
std::vector<std::string> ReadTextRecords(const Path& filename);
/// There is no quoting. Surplus cells are dropped; too few, or a repeated tag, throw.
TableRow LoadCSVRecord(std::string_view srcRecord, const std::vector<std::string>& tags);
/// The first line names the columns.
std::vector<TableRow> loadCSVTable(const Path& filename);
void ForEachRow(const Path& filename, FunctionRef<void(const TableRow&)> read);

/// A text in the binary form; without `isInclude` a non-empty one goes without its length, which only a reader that
/// knows it can take back.
void WriteStringToStream(RecordWriter& bw, const std::string& s, bool isInclude = true);
std::string ReadStringFromStream(ByteArrayReader& br);

template <class T>
void Export(const std::vector<T>& infoTable, const Path& outputFilename) {
    RecordWriter writer;
    writer.WriteArray(infoTable);
    WriteFileAtomic(outputFilename, writer.bytes);
}

/// Reads what `Export` wrote.
template <class T>
std::vector<T> LoadTable(std::string bytes) {
    return ByteArrayReader(std::move(bytes)).ReadArray<T>();
}

template <class T>
std::vector<T> Convert(const Path& inputFilename) {
    std::vector<T> records;
    ForEachRow(inputFilename, [&records](const TableRow& row) { records.emplace_back().LoadRecord(row); });
    return records;
}

/// Also exports them.
template <class T>
std::vector<T> Convert(const Path& inputFilename, const Path& outputFilename) {
    std::vector<T> records = Convert<T>(inputFilename);
    Export(records, outputFilename);
    return records;
}

} // namespace TableConverter

} // namespace drevan
