/*
 * Turns the text of markup attributes into typed values, number lists and colours. The helpers
 * report a mismatch through their result, and the public readers turn it into a LayoutError by way
 * of RefuseValue, so a reader that returns has accepted the whole text.
 */
#include "engine/layout/values.h"

#include "engine/core/schema.h"
#include "engine/layout/library.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace drevan::layout {
namespace {

bool ReadLooseEnumerator(const Type& type, void* value, std::string_view text) {
    // Hyphens go before the lookup, so "top-left" is sought as "topleft".
    const auto* entry = type.names ? type.names().Find(ReplaceAll(text, "-", ""), true) : nullptr;
    return entry && WriteInteger(type, value, entry->value);
}

/// One number stands for every part of a vector.
bool ReadUniform(const Type& type, void* value, const std::string& text) {
    // Only a single number is repeated: for a record of three fields "2" is parsed as "2 2 2".
    return ParseFloat(text) && ParseValue(type, value, Join(std::vector(type.schema().fields().size(), text), " "));
}

std::string Describe(const Type& type) {
    switch (type.kind) {
    case Type::Kind::Bool: return "true or false";
    case Type::Kind::Integer: return "a whole number in range";
    case Type::Kind::Record: return fmt::format("a {}", type.schema().name());
    case Type::Kind::Enum: return type.names ? fmt::format("an enumerator of {}", type.names().name()) : "a number";
    case Type::Kind::Real: return "a number";
    default: return "<Item> children";
    }
}

std::optional<Color> ParseHex(std::string_view text) {
    return text.starts_with('#') ? Color::Parse(text) : std::nullopt;
}

} // namespace

void ReadPlain(const Type& type, void* value, const Attribute& attribute) {
    const std::string& text = attribute.value;
    // The looser forms run only once the exact one has failed. The kind is checked first because
    // ReadUniform asks for the schema untested.
    const bool read = ParseValue(type, value, text) ||
                      (type.kind == Type::Kind::Enum && ReadLooseEnumerator(type, value, text)) ||
                      (type.kind == Type::Kind::Record && ReadUniform(type, value, text));
    if (!read) {
        RefuseValue(attribute, Describe(type));
    }
}

std::vector<float> ReadNumbers(const Attribute& attribute, std::initializer_list<size_t> counts) {
    const std::vector<std::string> words = SplitWords(attribute.value);
    std::vector<float> numbers;
    for (const std::string& word : words) {
        if (const auto number = ParseFloat(word)) {
            numbers.push_back(*number);
        }
    }
    // Words that are no numbers were skipped above, so "1 x 3" gives two numbers from three words
    // and is refused even where two are allowed.
    if (numbers.size() != words.size() || std::ranges::find(counts, numbers.size()) == counts.end()) {
        RefuseValue(attribute, fmt::format("{} numbers", fmt::join(counts, " or ")));
    }
    return numbers;
}

Color ReadColor(const Attribute& attribute, const Library& library) {
    const std::vector<std::string> parts = Split(attribute.value, '/');
    const Element* named = library.FindColor(parts.front(), attribute.place);
    // A theme colour's own value must be in hex too, as names are not followed further.
    const std::optional<Color> color = ParseHex(named ? named->Require("value").value : parts.front());
    const std::optional<float> percent = parts.size() == 1 ? 100.0f : ParseFloat(parts[1]);
    if (!color || !percent || parts.size() > 2) {
        RefuseValue(attribute, "a colour of the theme or #rrggbb");
    }
    // The percentage scales the alpha already there: 0.8 with "/50" becomes 0.4. Both optionals
    // are filled here, since RefuseValue does not return.
    return color->WithAlpha(color->a * (*percent / 100));
}

void RefuseValue(const Attribute& attribute, std::string_view expected) {
    throw LayoutError(attribute.place,
                      fmt::format("{}=\"{}\": expected {}", attribute.name, attribute.value, expected));
}

} // namespace drevan::layout
