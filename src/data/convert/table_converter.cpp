/*
 * Turns CSV files into rows keyed by column name and hands them to a reader one by one. The text
 * is decoded and split into lines, the first line names the columns, and each further line becomes
 * a TableRow. Errors in a row gain its number and file on the way up.
 */
#include "data/convert/table_converter.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"

namespace drevan {

namespace {

std::string FromUtf16(std::string_view bytes, bool isBigEndian) {
    const auto unit = [&](size_t at) {
        // The flag picks which byte of the two is the high one: the second for little-endian, the
        // first for big-endian.
        return char32_t(uint8_t(bytes[at + !isBigEndian]) << 8 | uint8_t(bytes[at + isBigEndian]));
    };
    std::u32string text;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        // 0x36 and 0x37 are the top six bits of a high and a low surrogate. D83D followed by DE00
        // is merged into 1F600; a surrogate without its partner stays as it is.
        const bool endsPair = unit(at) >> 10 == 0x37 && !text.empty() && text.back() >> 10 == 0x36;
        if (endsPair) {
            text.back() = 0x10000 + ((text.back() & 0x3FF) << 10 | (unit(at) & 0x3FF));
        } else {
            text += unit(at);
        }
    }
    return EncodeUtf8(text);
}

// The byte order mark decides the encoding and is removed. Without one the bytes are passed on
// unchanged.
std::string DecodeText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return FromUtf16(bytes.substr(2), bytes.front() == '\xFE');
    }
    return std::string(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

} // namespace

std::vector<std::string> TableConverter::ReadTextRecords(const Path& filename) {
    std::string text;
    try {
        text = DecodeText(ReadFile(filename));
    } catch (const std::system_error& error) {
        Log::Warning("\"{}\": ファイルを読み込めませんでした。\n{}", filename.string(), error.what());
        throw;
    }
    // "\r\n" must go first, or each would turn into two line feeds.
    std::vector<std::string> lines = Split(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

TableRow TableConverter::LoadCSVRecord(std::string_view srcRecord, const std::vector<std::string>& tags) {
    const std::vector<std::string> cells = Split(srcRecord, ',');
    // Surplus cells are ignored. The split is at every comma, as quotes have no meaning here.
    if (cells.size() < tags.size()) {
        throw std::runtime_error(fmt::format("必要要素が足りません。{}", srcRecord));
    }
    TableRow row;
    for (size_t i = 0; i < tags.size(); ++i) {
        if (!row.try_emplace(tags[i], cells[i]).second) {
            throw std::runtime_error(fmt::format("two columns are called \"{}\"", tags[i]));
        }
    }
    return row;
}

std::vector<TableRow> TableConverter::loadCSVTable(const Path& filename) {
    const std::vector<std::string> lines = ReadTextRecords(filename);
    std::vector<TableRow> rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        try {
            rows.push_back(LoadCSVRecord(lines[line], Split(lines.front(), ',')));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}の{}行→{}", filename.filename().string(), line, error.what()));
        }
    }
    return rows;
}

void TableConverter::ForEachRow(const Path& filename, FunctionRef<void(const TableRow&)> read) {
    int line = 0;
    // The whole table is loaded before the first call, so a malformed row anywhere means that
    // `read` is never called.
    for (const TableRow& row : loadCSVTable(filename)) {
        ++line;
        try {
            read(row);
        } catch (const MissingColumn& error) {
            Log::Warning("key not found:{} in {}", error.what(), filename.string());
            throw;
        } catch (const std::exception& error) {
            Log::Warning("{} (row {} of {})", error.what(), line, filename.string());
            throw;
        }
    }
}

void TableConverter::WriteStringToStream(RecordWriter& bw, const std::string& s, bool isInclude) {
    // An empty string goes through Write even without `isInclude`; any other is then appended as
    // bare bytes.
    if (s.empty() || isInclude) {
        bw.Write(s);
    } else {
        bw.bytes += s;
    }
}

std::string TableConverter::ReadStringFromStream(ByteArrayReader& br) {
    return br.ReadString();
}

} // namespace drevan
