/*
 * Splits spreadsheet text into rows of cells and joins them again. Reading goes character by
 * character through three states, so delimiters and line feeds inside quotes stay part of the
 * cell.
 */
#include "data/convert/raw_text.h"

#include "engine/archives/text_asset.h"
#include "engine/core/strings.h"
#include <stdexcept>
#include <utility>

namespace drevan {

void RawText::Load(const TextAsset& textAsset) {
    text = textAsset.bytes;
}

RawText::Tokens RawText::TokenizeExcelSheet(char delimiter) const {
    enum class State { Outside, Quoted, AfterQuote };
    State state = State::Outside;
    Tokens rows(1);
    std::string cell;
    for (const char c : text) {
        if (c == '"') {
            // A quote right after a closing one was a doubled quote: it adds one quote and the
            // cell is open again. So "a""b" in quotes reads as a"b.
            if (state == State::AfterQuote) {
                cell += c;
            }
            state = state == State::Quoted ? State::AfterQuote : State::Quoted;
        } else if (state != State::Quoted && (c == delimiter || c == '\n')) {
            rows.back().push_back(std::exchange(cell, {}));
            if (c == '\n') {
                rows.emplace_back();
            }
            state = State::Outside;
        } else if (state == State::AfterQuote) {
            throw std::runtime_error("Excel トークン解析エラー");
        } else {
            cell += c;
        }
    }
    // The last cell of a text that has no final line feed.
    if (!cell.empty()) {
        rows.back().push_back(cell);
    }
    return rows;
}

RawText RawText::DetokenizeExcelSheet(const Tokens& tokens, char delimiter) {
    // A cell with a double quote is enclosed too: bare, its doubled quotes would read back as a quoted cell and fail.
    const std::string needsQuotes = std::string(" ,\t\n\"") + delimiter;
    RawText sheet;
    // Rows are copied, since the cells are quoted in place.
    for (std::vector<std::string> cells : tokens) {
        for (std::string& cell : cells) {
            if (cell.find_first_of(needsQuotes) != std::string::npos) {
                cell = '"' + ReplaceAll(cell, "\"", "\"\"") + '"';
            }
        }
        // The last row gets a line feed too, so reading the sheet back gives one more row, without
        // cells.
        sheet.text += Join(cells, {&delimiter, 1}) + '\n';
    }
    return sheet;
}

} // namespace drevan
