#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "pack/converter.h"

/// Reading the text formats that content is written in.
namespace drevan::pack {

using Json = nlohmann::ordered_json;

/// In the order of the game's language numbers.
inline constexpr std::array<std::string_view, 2> Languages = {"ja", "en"};

/// The line, counted from 1, that a byte offset lies in.
int LineAt(std::string_view text, size_t offset);

/// Comments are allowed.
Json ParseJson(std::string_view path, std::string_view text);
void ParseXml(std::string_view path, std::string_view text, pugi::xml_document& document);

/// A tab-separated file with a header. Blank lines and those that start with '#' are skipped.
struct Tsv {
    struct Row {
        int line = 0;
        /// As many as the header has.
        std::vector<std::string> cells;
    };

    static Tsv Parse(std::string_view path, std::string_view text);

    Row header;
    std::vector<Row> rows;
};

/// Text in the game's scrambled container, with a seed that depends only on the text.
std::string InContainer(std::string_view text);

} // namespace drevan::pack
