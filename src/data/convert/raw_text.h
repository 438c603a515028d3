#pragma once

#include <string>
#include <vector>

namespace drevan {

class TextAsset;

/// Text as a spreadsheet saves it: cells between delimiters, in double quotes where they hold one.
class RawText {
public:
    using Tokens = std::vector<std::vector<std::string>>;

    RawText() = default;
    explicit RawText(std::string text) : text(std::move(text)) {}
    void Load(const TextAsset& textAsset);

    /// Rows of cells; a line feed at the end gives a last row without any. Throws on text after a closing quote.
    Tokens TokenizeExcelSheet(char delimiter) const;
    Tokens TokenizeCSV() const { return TokenizeExcelSheet(','); }
    Tokens TokenizeTSV() const { return TokenizeExcelSheet('\t'); }

    static RawText DetokenizeExcelSheet(const Tokens& tokens, char delimiter);
    static RawText DetokenizeCSV(const Tokens& tokens) { return DetokenizeExcelSheet(tokens, ','); }
    static RawText DetokenizeTCV(const Tokens& tokens) { return DetokenizeExcelSheet(tokens, '\t'); }

    std::string text;
};

} // namespace drevan
