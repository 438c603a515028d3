/*
 * Builds an enumeration's table of names and values by parsing the source text of its declaration,
 * then answers lookups from it. The constructor walks the enumerators in order and calls Evaluate
 * for explicit values, which looks names up in the entries gathered so far. Entries are added only
 * during construction, so the pointers that Find returns hold for as long as the table does.
 */
#include "engine/core/enum.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>

namespace drevan {

namespace {

/// A view into the same text, which is a literal and so outlives the table.
std::string_view WithoutBlanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

EnumTable::EnumTable(EnumSource source) : _name(source.name) {
    std::string_view rest = source.enumerators;
    // `next` mirrors the compiler's counting: "None = -1, Player, Enemy" gives -1, 0 and 1, as an
    // explicit value restarts the count. A trailing comma adds no entry.
    for (int64_t next = 0; !WithoutBlanks(rest).empty(); ++next) {
        const std::string_view enumerator = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(enumerator.size() + 1, rest.size()));
        const size_t equals = enumerator.find('=');
        if (equals != std::string_view::npos) {
            next = Evaluate(enumerator.substr(equals + 1));
        }
        _entries.push_back({WithoutBlanks(enumerator.substr(0, equals)), next});
    }
}

int64_t EnumTable::Evaluate(std::string_view expression) const {
    expression = WithoutBlanks(expression);
    // The loosest operator must be split first: "1 << 2 | 1" is 4 | 1 = 5, whereas splitting at
    // the shift would give 1 << 3 = 8.
    if (const size_t at = expression.find('|'); at != std::string_view::npos) {
        return Evaluate(expression.substr(0, at)) | Evaluate(expression.substr(at + 1));
    }
    if (const size_t at = expression.find("<<"); at != std::string_view::npos) {
        return Evaluate(expression.substr(0, at)) << Evaluate(expression.substr(at + 2));
    }
    if (const Entry* earlier = Find(expression)) {
        return earlier->value;
    }
    const bool hex = expression.starts_with("0x");
    int64_t value = 0;
    const char* end = expression.data() + expression.size();
    // from_chars takes a minus sign but no "0x", so the prefix is skipped. Text left over, such as
    // a suffix, makes the constructor throw.
    if (std::from_chars(expression.data() + (hex ? 2 : 0), end, value, hex ? 16 : 10).ptr != end) {
        throw Fault(fmt::format("ENUM({}) cannot evaluate \"{}\"", _name, expression));
    }
    return value;
}

const EnumTable::Entry* EnumTable::Find(int64_t value) const {
    // Among names that share a value, the one declared first wins.
    const auto found = std::ranges::find(_entries, value, &Entry::value);
    return found == _entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name, bool ignoreCase) const {
    auto found = std::ranges::find(_entries, name, &Entry::name);
    // The exact match goes first, so that names differing only in case can still be told apart.
    if (found == _entries.end() && ignoreCase) {
        found = std::ranges::find_if(_entries, [&](const Entry& entry) { return EqualsIgnoreCase(entry.name, name); });
    }
    return found == _entries.end() ? nullptr : &*found;
}

std::vector<int64_t> EnumTable::AscendingValues() const {
    std::vector<int64_t> values;
    for (const Entry& entry : _entries) {
        values.push_back(entry.value);
    }
    std::ranges::sort(values);
    // unique drops only neighbouring duplicates, so it depends on the sort.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace drevan
