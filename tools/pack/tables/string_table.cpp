// The texts of all features, merged into one string table for each language.

#include "data/codec/string_table_format.h"
#include "pack/text.h"

namespace drevan::pack {
namespace {

// The names after the first double as the language keys of the maps in MergeStrings, and the
// header that the story converter writes has to match this list.
const std::vector<std::string> Columns = {"key", "en", "ja"};

// Checks one file alone; whether a key is also taken in another file shows only in KeyPlaces. The
// text is passed on unchanged, so the line numbers still hold when it is parsed again.
void CheckStrings(Job& job) {
    const Tsv table = Tsv::Parse(job.path(), job.text());
    // A file with no filled line fails here as well, since its header has no cells.
    if (table.header.cells != Columns) {
        job.Fail(table.header.line, "the header must be key, en and ja, separated by tabs");
    }
    for (const Tsv::Row& row : table.rows) {
        // Finds the leftmost gap. A row that stops short counts too, because Tsv::Parse fills it
        // up with empty cells: a key and an English text alone are reported as lacking "ja".
        if (const auto empty = std::ranges::find(row.cells, ""); empty != row.cells.end()) {
            job.Fail(row.line, fmt::format("the column \"{}\" is empty", Columns[empty - row.cells.begin()]));
        }
        if (row.cells.front().find(' ') != std::string::npos) {
            job.Fail(row.line, "a key has no spaces");
        }
    }
    job.Contribute(Destination::SandboxTable("strings"), job.text());
}

/// Where each key is defined, as "file:line". A key defined again stops it, naming both places.
std::map<std::string, std::string> KeyPlaces(const std::vector<Piece>& files) {
    std::map<std::string, std::string> places;
    for (const Piece& file : files) {
        // The loop binds to a member of the temporary table, which keeps the whole table alive
        // until the loop ends.
        for (const Tsv::Row& row : Tsv::Parse(file.path, file.bytes).rows) {
            const std::string& key = row.cells.front();
            if (const auto [first, added] = places.emplace(key, fmt::format("{}:{}", file.path, row.line)); !added) {
                throw ContentError(file.path, row.line, fmt::format("{} is already defined at {}", key, first->second));
            }
        }
    }
    return places;
}

void MergeStrings(const Destination& forSandbox, const std::vector<Piece>& pieces, Output& output) {
    // Called only for its error: the assignments below would let a later file silently replace a
    // key.
    KeyPlaces(pieces);
    std::map<std::string, StringTableFormat::Table> tables = {{"en", {}}, {"ja", {}}};
    // This type sorts its keys, unlike the ordered Json used elsewhere here, so the order of the
    // files does not show in the output.
    auto plain = nlohmann::json::object();
    for (const Piece& piece : pieces) {
        for (const Tsv::Row& row : Tsv::Parse(piece.path, piece.bytes).rows) {
            const std::string& key = row.cells.front();
            for (size_t column = 1; column < Columns.size(); ++column) {
                tables[Columns[column]][key] = row.cells[column];
                plain[key][Columns[column]] = row.cells[column];
            }
        }
    }

    output.Emit(forSandbox, ".json", plain.dump());
    // Each language is encoded once, and the same bytes go to both the built-in resource and the
    // archive.
    for (const auto& [language, table] : tables) {
        const std::string bytes = StringTableFormat::Write(table);
        output.Emit(Destination::BuiltIn("Language/" + language + "/String/StringTable"), ".bytes", bytes);
        output.Emit(Destination::InArchive("language/" + language + "/string/stringtable", "StringTable"), ".bytes",
                    bytes);
    }
}

const Converter strings({.name = "strings",
                         .endings = {"strings.tsv"},
                         .convert = CheckStrings,
                         .merge = MergeStrings,
                         .survey = [](const std::vector<Piece>& files) { KeyPlaces(files); }});

} // namespace
} // namespace drevan::pack
