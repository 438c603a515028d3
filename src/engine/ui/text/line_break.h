#pragma once

#include <string_view>

namespace drevan {

/// A space that may hang past the end of a line. The no-break space is not one.
bool IsBreakingSpace(char32_t code);

/// How well a line may end between two neighbours.
enum class BreakChance {
    None,           ///< Never: inside a word, before closing marks and small kana, after opening brackets.
    InsidePhrase,   ///< Between two characters of a Japanese phrase: only when the phrase is too long to move whole.
    BetweenPhrases, ///< After a space or hyphen, after punctuation, or where Japanese turns from kana to a new word.
};

/// A Japanese phrase is moved whole to the next line when that leaves at most this many characters' room at the end
/// of its line; a longer one is parted where its line is full.
constexpr int kPhraseReach = 7;

/// Where lines may end: after spaces and hyphens; in Japanese text between phrases (a word of kanji or katakana with
/// the hiragana that follow it), and between words inside a long phrase. A word too long for its line is cut anyway.
BreakChance BreakBetween(char32_t before, char32_t after);

/// Whether a line that begins with `rest` would hold only a lone ending of a parted phrase: one character with nothing
/// but closing marks after it before the phrase ends, as "す。" of "みなされます。". A phrase is not parted there.
bool IsLoneEnding(std::u32string_view rest);

inline bool CanBreakBetween(char32_t before, char32_t after) {
    return BreakBetween(before, after) != BreakChance::None;
}

} // namespace drevan
