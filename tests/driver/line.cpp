/*
 * Cuts a script line into a command, plain arguments and `name=value` options, and turns argument
 * text into numbers. Parse works on one view that shrinks from the front: it drops blanks, tests
 * for an option name, then lets TakeWord remove the next word. An unclosed quote throws a Failure
 * during parsing, a malformed number only when its value is read.
 */
#include "driver/line.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace drevan::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Takes one word, bare or quoted, off the front of `text`.
Word TakeWord(std::string_view& text) {
    if (!text.starts_with('"')) {
        Word word{std::string(text.substr(0, text.find_first_of(kBlanks))), false};
        text.remove_prefix(word.text.size());
        return word;
    }
    Word word{"", true};
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '"') {
            text.remove_prefix(at + 1);
            return word;
        }
        // `\n` becomes a line break and any other escaped character stands for itself, so `\"`
        // does not end the word.
        const bool escaped = text[at] == '\\' && at + 1 < text.size();
        at += escaped ? 1 : 0;
        word.text += escaped && text[at] == 'n' ? '\n' : text[at];
    }
    throw Failure("a quote is not closed");
}

// Gives 0 for whatever is not an option: `in=Footer` gives 2, while `=x` and `In=x` stay plain
// words.
size_t OptionNameLength(std::string_view text) {
    const size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    return end != std::string_view::npos && text[end] == '=' ? end : 0;
}

} // namespace

Line Line::Parse(std::string_view text) {
    Line line;
    std::string_view rest = text;
    while (true) {
        rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
        if (rest.empty() || rest.starts_with('#')) {
            break;
        }
        if (line.command.empty()) {
            line.command = TakeWord(rest).text;
        } else if (const size_t length = OptionNameLength(rest)) {
            const std::string name(rest.substr(0, length));
            rest.remove_prefix(length + 1);
            // A name given twice keeps its last value.
            line.options[name] = TakeWord(rest);
        } else {
            line.words.push_back(TakeWord(rest));
        }
    }
    // By now `rest` is empty or begins at the `#`, so the difference in length is the part before
    // the comment.
    line.text = Trim(text.substr(0, text.size() - rest.size()));
    return line;
}

std::string Line::rest() const {
    return std::string(Trim(std::string_view(text).substr(command.size())));
}

std::string Line::Option(const std::string& name, const std::string& fallback) const {
    const auto found = options.find(name);
    return found == options.end() ? fallback : found->second.text;
}

int Line::IntOption(const std::string& name, int fallback) const {
    return options.contains(name) ? ReadInt(options.at(name).text) : fallback;
}

bool Line::Has(std::string_view word) const {
    return std::ranges::any_of(words, [&](const Word& each) { return !each.quoted && each.text == word; });
}

int ReadInt(std::string_view text) {
    if (const auto number = ParseInt(text)) {
        return *number;
    }
    throw Failure(fmt::format("'{}' is not a whole number", text));
}

int ReadFrames(std::string_view text) {
    // At 60 frames a second `1.5s` gives 90; `30` goes to ReadInt, and so does `xs`, which throws
    // there.
    const auto seconds = text.ends_with('s') ? ParseFloat(text.substr(0, text.size() - 1)) : std::nullopt;
    return seconds ? static_cast<int>(std::lround(*seconds * 60)) : ReadInt(text);
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    // Escapes exactly what TakeWord undoes, so the result parses back to the same text.
    for (const char letter : text) {
        if (letter == '"' || letter == '\\' || letter == '\n') {
            quoted += '\\';
        }
        quoted += letter == '\n' ? 'n' : letter;
    }
    return quoted + '"';
}

} // namespace drevan::drive
