#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace drevan::pack {

/// A run of words, numbers and key=value options, which knows where it was written.
struct Phrase {
    std::string file;
    int line = 0;
    std::vector<std::string> words;
    std::vector<float> numbers;
    std::map<std::string, std::string> options;

    [[noreturn]] void Fail(std::string_view message) const;

    bool Has(std::string_view word) const;
    const std::string& Word(size_t index) const;
    float Number(size_t index) const;
    /// Three numbers, from `first` on.
    glm::vec3 Point(size_t first = 0) const;

    std::string Option(const std::string& key, std::string_view fallback = {}) const;
    /// The comma-separated numbers of an option; empty when it is absent.
    std::vector<float> OptionNumbers(const std::string& key) const;
    float OptionNumber(const std::string& key, float fallback) const;
    /// One number stands for all three.
    glm::vec3 OptionPoint(const std::string& key, float fallback) const;
};

/// A line of a block: `head | item | item`. A line that starts with a bar continues the one before.
struct Statement : Phrase {
    std::vector<Phrase> items;
};

/// A line at the margin and the indented statements under it.
struct Block : Phrase {
    std::vector<Statement> statements;
};

/// Reads the notation that shapes, rosters and motions share. "# " starts a comment.
std::vector<Block> ParseArtSource(const std::string& file, const std::string& text);

} // namespace drevan::pack
