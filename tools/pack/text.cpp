/*
 * Turns content files into JSON, XML or rows of cells, and reports bad input as a ContentError
 * with the file's path and a line. The JSON and XML readers get a byte offset from their library
 * and turn it into a line with LineAt, while the TSV reader counts lines as it goes. Wrapping text
 * in the container is the one step that goes the other way.
 */
#include "pack/text.h"

#include "data/codec/obfuscated_text.h"
#include "engine/core/crypto.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"

namespace drevan::pack {

int LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

Json ParseJson(std::string_view path, std::string_view text) {
    try {
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        const std::string_view message = error.what();
        // The library counts bytes from 1. Its message opens with an error id and a position,
        // which are cut off at the first ": ".
        throw ContentError(path, LineAt(text, error.byte - 1), message.substr(message.find(": ") + 2));
    }
}

void ParseXml(std::string_view path, std::string_view text, pugi::xml_document& document) {
    // By default the parser drops text made only of white space; the extra flag keeps it.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        throw ContentError(path, LineAt(text, result.offset), result.description());
    }
}

Tsv Tsv::Parse(std::string_view path, std::string_view text) {
    Tsv table;
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        // Trailing tabs and a carriage return go first, so "a\tb\t\t\r" has two cells and never
        // too many. A line of nothing else becomes empty, as npos plus 1 is 0.
        const std::string_view filled = std::string_view(line).substr(0, line.find_last_not_of("\t\r") + 1);
        if (Trim(filled).empty() || filled.starts_with('#')) {
            continue;
        }
        if (!IsValidUtf8(filled)) {
            throw ContentError(path, number, "not UTF-8");
        }
        Row row{number, Split(filled, '\t')};
        const size_t columns = table.header.cells.size();
        // The first filled line is the header. It has at least one cell, so this holds only once.
        if (columns == 0) {
            table.header = std::move(row);
            continue;
        }
        if (row.cells.size() > columns) {
            throw ContentError(path, number, fmt::format("{} cells under a header of {}", row.cells.size(), columns));
        }
        // Gives back the empty cells cut off above, so callers may index any column of the header.
        row.cells.resize(columns);
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::string InContainer(std::string_view text) {
    return ObfuscatedText::Encode(text, Crc32(text));
}

} // namespace drevan::pack
