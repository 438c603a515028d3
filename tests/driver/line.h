#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace drevan::drive {

/// Why a journey cannot go on.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Why this machine cannot play a journey at all, through no fault of the game: it counts as skipped.
class Unplayable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The exit code of a journey that was skipped, as the test runner is told to read it.
inline constexpr int kSkippedExitCode = 77;

/// One argument. Quotes tell a visible text from a node path.
struct Word {
    std::string text;
    bool quoted = false;
};

/// One line of a journey: `tap "Start quest" in=Footer  # comment`.
struct Line {
    /// Throws a Failure on an unclosed quote.
    static Line Parse(std::string_view text);

    /// Empty for a blank line.
    std::string command;
    std::vector<Word> words;
    std::map<std::string, Word> options;
    /// The line as written, without its comment.
    std::string text;

    /// All that follows the command, as written.
    std::string rest() const;
    std::string Option(const std::string& name, const std::string& fallback = {}) const;
    int IntOption(const std::string& name, int fallback) const;
    /// Whether `word` is among the arguments, unquoted.
    bool Has(std::string_view word) const;
};

/// These throw a Failure when the text is something else.
int ReadInt(std::string_view text);
/// "30" is a number of frames and "1.5s" of seconds.
int ReadFrames(std::string_view text);

/// The text in quotes, as a journey would write it.
std::string Quoted(std::string_view text);

} // namespace drevan::drive
