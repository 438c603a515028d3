// Master tables: rows from any number of files, merged by table name.

#include "engine/core/strings.h"
#include "pack/text.h"

namespace drevan::pack {
namespace {

// The highest index that a header may name, which limits such a list to 1000 items.
constexpr size_t MaxListIndex = 999;

/// A header cell such as "drops.0.id", "skills[]" or "kinds[]:enum".
struct Column {
    std::vector<std::string> steps;
    std::string type;
    bool isList = false;
};

// Takes the marks off before splitting the path: "kinds[]:enum" loses its brackets, then gives the
// type "enum" and the single step "kinds", while "drops.0.id" gives three steps and no type.
Column ParseColumn(std::string header) {
    Column column;
    if (const size_t brackets = header.find("[]"); brackets != std::string::npos) {
        column.isList = true;
        header.erase(brackets, 2);
    }
    if (const size_t colon = header.find(':'); colon != std::string::npos) {
        column.type = header.substr(colon + 1);
        header.resize(colon);
    }
    column.steps = Split(header, '.');
    if (!column.type.empty() && column.type != "text" && column.type != "enum") {
        throw std::runtime_error("the type is neither text nor enum");
    }
    // An empty step, as in "a..b", has to be refused here, because SetField would take it for a
    // list index.
    if (std::ranges::count(column.steps, "") > 0 || header.find(' ') != std::string::npos) {
        throw std::runtime_error("not a field name; columns are separated by tabs");
    }
    return column;
}

// In a column without a type the cell is read as JSON first and kept as text if that fails: "7"
// becomes a number, but "007" is not valid JSON and stays text. A :text column skips this, so
// there "7" is text as well.
Json ParseValue(std::string_view cell, const Column& column) {
    if (column.type == "text") {
        return cell;
    }
    const bool isEnum = column.type == "enum";
    // An enum cell counts only up to its first '_': "3_Fire" gives 3. With no '_' the whole cell
    // is parsed. The `false` makes bad input a discarded value instead of an exception.
    const Json value = Json::parse(isEnum ? cell.substr(0, cell.find('_')) : cell, nullptr, false);
    if (isEnum && !value.is_number_integer()) {
        throw std::runtime_error("expected a number, or a number, '_' and a label");
    }
    // A cell that opens like a list or an object was most likely meant as one, so it is an error
    // and not silently kept as text.
    if (value.is_discarded() && (cell.starts_with('[') || cell.starts_with('{'))) {
        throw std::runtime_error("not valid JSON; mark the column :text if it is text");
    }
    return value.is_discarded() ? Json(cell) : value;
}

/// Sets the field that the column names, and gives it.
const Json& SetField(Json& record, const Column& column, const std::string& cell) {
    // Walks down the path, creating what is missing: a null turns into an array at an index step
    // and into an object at a name. The reference given back points into the record and holds only
    // until the record changes.
    Json* field = &record;
    for (const std::string& step : column.steps) {
        const bool isIndex = std::ranges::all_of(step, [](unsigned char c) { return std::isdigit(c); });
        // An index may replace nothing further than one past the end. With one item in the list,
        // index 1 appends and index 2 is refused, so no null gaps arise.
        if (isIndex && std::stoul(step) > std::min(field->size(), MaxListIndex)) {
            throw std::runtime_error("the list item before this one is empty");
        }
        field = isIndex ? &(*field)[std::stoul(step)] : &(*field)[step];
    }
    // A field just created is null, so any other value means that an earlier column has already
    // filled it.
    if (!field->is_null()) {
        throw std::runtime_error("the field is given twice");
    }
    if (!column.isList) {
        return *field = ParseValue(cell, column);
    }
    // The cell is split before its items are parsed, so "3, 5" gives the numbers 3 and 5, and no
    // item can hold a comma.
    for (const std::string& item : Split(cell, ',')) {
        field->push_back(ParseValue(Trim(item), column));
    }
    return *field;
}

// Whole numbers and fractions share one kind, so 1 and 1.5 may stand in the same column. The names
// are literals, which lets ColumnKind keep a view of them.
std::string_view KindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::string: return "text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "null";
    }
}

/// The kind of a column's values is that of its first cell: a record's field holds one kind, and a cell of another
/// would only fail when the game reads the table.
struct ColumnKind {
    void Check(const Json& values, const Column& column, int line) {
        // A typed column needs no check, since ParseValue gives text for every :text cell and a
        // whole number for every :enum cell.
        if (!column.type.empty()) {
            return;
        }
        // A list is checked item by item; a single value is wrapped in an array of one so that the
        // same loop serves both.
        for (const Json& value : column.isList ? values : Json::array({values})) {
            if (kind.empty()) {
                kind = KindOf(value);
                firstLine = line;
            } else if (KindOf(value) != kind) {
                throw std::runtime_error(
                    fmt::format("{} is {}, where line {} has {}; mark the column :text if it is text", value.dump(),
                                KindOf(value), firstLine, kind));
            }
        }
    }

    std::string_view kind;
    int firstLine = 0;
};

Json Row(int line, Json record) {
    return {{"line", line}, {"record", std::move(record)}};
}

// The columns are parsed before the rows, and Tsv::Parse makes each row as wide as the header, so
// one index fits `columns`, `kinds` and the header's cells alike.
Json TsvRows(const Job& job) {
    const Tsv table = Tsv::Parse(job.path(), job.text());
    const auto forEachCell = [&](const Tsv::Row& row, const auto& read) {
        for (size_t index = 0; index < row.cells.size(); ++index) {
            try {
                read(index, row.cells[index]);
            } catch (const std::exception& error) {
                // The helpers throw without knowing where they are; the line and the column's name
                // are added here, for header cells too.
                job.Fail(row.line, fmt::format("column \"{}\": {}", table.header.cells[index], error.what()));
            }
        }
    };

    std::vector<Column> columns;
    forEachCell(table.header, [&](size_t, const std::string& cell) { columns.push_back(ParseColumn(cell)); });
    std::vector<ColumnKind> kinds(columns.size());
    Json rows = Json::array();
    for (const Tsv::Row& row : table.rows) {
        Json record = Json::object();
        forEachCell(row, [&](size_t index, const std::string& cell) {
            // An empty cell leaves its field out of the record. In a list this matters: with
            // "drops.0.id" empty and "drops.1.id" filled, SetField refuses the second.
            if (!cell.empty()) {
                kinds[index].Check(SetField(record, columns[index], cell), columns[index], row.line);
            }
        });
        rows.push_back(Row(row.line, std::move(record)));
    }
    return rows;
}

Json JsonRows(const Job& job) {
    const Json records = ParseJson(job.path(), job.text());
    if (!records.is_array() || !std::ranges::all_of(records, &Json::is_object)) {
        job.Fail(1, "a table is an array of objects");
    }
    Json rows = Json::array();
    for (const Json& record : records) {
        // Parsing keeps no line numbers, so MergeTable names such a row by its file alone.
        rows.push_back(Row(0, record));
    }
    return rows;
}

Destination DestinationOfTable(Job& job) {
    if (job.Option("sandbox")) {
        return Destination::SandboxTable(job.name());
    }
    const bool isPlaced = job.Option("archive") || job.Option("resource");
    return isPlaced ? job.DestinationOf(job.name()) : Destination::InArchive("table", job.name());
}

void ConvertTable(Job& job) {
    const std::optional<int> order = ParseInt(job.Option("order").value_or("0"));
    if (!order) {
        job.Fail(0, "order must be a whole number");
    }
    // MergeTable sees only this text, so it carries the path and the line numbers for error
    // messages along with the order and the key.
    const Json piece = {{"path", job.path()},
                        {"order", *order},
                        {"key", job.Option("key").value_or("id")},
                        {"rows", job.path().ends_with(".json") ? JsonRows(job) : TsvRows(job)}};
    job.Contribute(DestinationOfTable(job), piece.dump());
}

void MergeTable(const Destination& destination, const std::vector<Piece>& pieces, Output& output) {
    std::vector<Json> files;
    for (const Piece& piece : pieces) {
        files.push_back(Json::parse(piece.bytes));
    }
    // Files with a lower order come first, and negative orders come before the default of 0. Being
    // stable, the sort keeps files of equal order as the pieces arrived.
    std::ranges::stable_sort(files, {}, [](const Json& file) { return file["order"].get<int>(); });

    Json records = Json::array();
    std::map<std::string, std::string> places;
    for (const Json& file : files) {
        const std::string path = file["path"];
        const std::string key = file["key"];
        for (const Json& row : file["rows"]) {
            const Json& record = records.emplace_back(row["record"]);
            // A record without the key field is kept but cannot be checked for duplicates.
            if (!record.contains(key)) {
                continue;
            }
            const int line = row["line"];
            // The dump keeps the kinds apart, so `id 1` and `id "1"` do not clash. The key's name
            // is part of the identity, so files with different keys do not clash either.
            const std::string identity = key + " " + record[key].dump();
            const auto [first, added] = places.emplace(identity, line > 0 ? fmt::format("{}:{}", path, line) : path);
            if (!added) {
                throw ContentError(path, line, fmt::format("{} is already taken at {}", identity, first->second));
            }
        }
    }

    // The sandbox gets this as plain JSON for every table; a table bound for another place is
    // written there too, as the same text in the container.
    const std::string text = Json{{"ms", records}}.dump();
    output.Emit(Destination::SandboxTable(destination.name), ".json", text);
    if (destination.kind != Destination::Kind::SandboxTable) {
        output.Emit(destination, ".bytes", InContainer(text));
    }
}

const Converter
    table({.name = "table", .endings = {".table.tsv", ".table.json"}, .convert = ConvertTable, .merge = MergeTable});

} // namespace
} // namespace drevan::pack
