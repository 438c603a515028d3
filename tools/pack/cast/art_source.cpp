/*
 * Parses a line-based notation into blocks, statements and items, and gives typed access to their
 * parts. Each token is filed as a number, an option or a word, and positions count within a kind:
 * in box 1 2 red, Word(1) is red and Number(0) is 1. Every phrase keeps its file and line, so that
 * a missing or malformed part found later by an accessor is still reported where it was written.
 */
#include "pack/cast/art_source.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <optional>
#include <sstream>

#include "pack/converter.h"

namespace drevan::pack {
namespace {

std::optional<float> ToNumber(std::string_view text) {
    float value = 0;
    // The whole token has to be used up, so 3d stays a word.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

void AddToken(Phrase& phrase, const std::string& token) {
    if (const auto number = ToNumber(token)) {
        phrase.numbers.push_back(*number);
    } else if (const size_t equals = token.find('='); equals != std::string::npos) {
        phrase.options[token.substr(0, equals)] = token.substr(equals + 1);
    } else {
        phrase.words.push_back(token);
    }
}

} // namespace

void Phrase::Fail(std::string_view message) const {
    throw ContentError(file, line, message);
}

bool Phrase::Has(std::string_view word) const {
    return std::ranges::find(words, word) != words.end();
}

const std::string& Phrase::Word(size_t index) const {
    if (index >= words.size()) {
        Fail("a name is missing");
    }
    return words[index];
}

float Phrase::Number(size_t index) const {
    if (index >= numbers.size()) {
        Fail("a number is missing");
    }
    return numbers[index];
}

glm::vec3 Phrase::Point(size_t first) const {
    return {Number(first), Number(first + 1), Number(first + 2)};
}

std::string Phrase::Option(const std::string& key, std::string_view fallback) const {
    const auto found = options.find(key);
    return found != options.end() ? found->second : std::string(fallback);
}

std::vector<float> Phrase::OptionNumbers(const std::string& key) const {
    std::vector<float> values;
    // An absent option reads as empty text, which yields no items, so callers can take an empty
    // list as a sign to use their fallback.
    std::istringstream list(Option(key));
    for (std::string item; std::getline(list, item, ',');) {
        const auto number = ToNumber(item);
        if (!number) {
            Fail(fmt::format("{} takes numbers, not '{}'", key, item));
        }
        values.push_back(*number);
    }
    return values;
}

float Phrase::OptionNumber(const std::string& key, float fallback) const {
    const auto values = OptionNumbers(key);
    return values.empty() ? fallback : values[0];
}

// No number gives the fallback three times, one number is repeated, three are taken in order, and
// two or four fail.
glm::vec3 Phrase::OptionPoint(const std::string& key, float fallback) const {
    const auto values = OptionNumbers(key);
    if (values.size() == 3) {
        return {values[0], values[1], values[2]};
    }
    if (values.size() > 1) {
        Fail(fmt::format("{} takes one number or three", key));
    }
    return glm::vec3(values.empty() ? fallback : values[0]);
}

std::vector<Block> ParseArtSource(const std::string& file, const std::string& text) {
    std::vector<Block> blocks;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        Phrase blank;
        blank.file = file;
        blank.line = ++number;

        // Stays null until the line's first token decides where the line belongs. Blank and
        // comment lines add nothing but are still counted.
        Phrase* phrase = nullptr;
        std::istringstream tokens(line);
        // The hash ends the line only as a token of its own, so a value such as #fff is kept.
        for (std::string token; tokens >> token && token != "#";) {
            if (token == "|") {
                // A bar on a block's own line fails as well, because the new block has no
                // statements yet.
                if (blocks.empty() || blocks.back().statements.empty()) {
                    blank.Fail("a bar continues a statement, and there is none");
                }
                // The tokens that follow go to this new item. At the start of a line, that
                // continues the last statement of an earlier line.
                phrase = &blocks.back().statements.back().items.emplace_back(blank);
                continue;
            }
            // Only a space counts as an indent; a line that begins with a tab opens a block.
            if (!phrase && line.front() != ' ') {
                phrase = &blocks.emplace_back(Block{blank, {}});
            } else if (!phrase) {
                if (blocks.empty()) {
                    blank.Fail("an indented line belongs to a block, and there is none");
                }
                phrase = &blocks.back().statements.emplace_back(Statement{blank, {}});
            }
            AddToken(*phrase, token);
        }
    }
    return blocks;
}

} // namespace drevan::pack
