#include "engine/ui/text/line_break.h"

namespace drevan {
namespace {

constexpr std::u32string_view kNeverStartsLine = U"、。，．・：；？！‼⁇ー〜～…‥々ゝゞヽヾ゛゜）〕］｝〉》」』】〟’”％℃"
                                                 U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
                                                 U"｡｣､･ｰｧｨｩｪｫｯｬｭｮﾞﾟ,.:;?!)]}%\u00A0";
constexpr std::u32string_view kClosingBrackets = U"）〕］｝〉》」』】〟’”｣)]}";
constexpr std::u32string_view kNeverEndsLine = U"（〔［｛〈《「『【〝‘“｢￥＄＃([{$\u00A0";

bool Contains(std::u32string_view set, char32_t code) {
    return set.find(code) != std::u32string_view::npos;
}

/// Kana, kanji, their punctuation and the full-width forms: scripts written without spaces.
bool IsUnspaced(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool IsDigit(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９');
}

bool IsLatinLetter(char32_t code) {
    return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z') || (code >= U'Ａ' && code <= U'Ｚ') ||
           (code >= U'ａ' && code <= U'ｚ') || (code >= 0xC0 && code <= 0x24F);
}

/// What Japanese words are written in. A word is a run of kanji or of katakana, with the kana that follow it.
enum class Script { Other, Digit, Kanji, Hiragana, Katakana };

Script ScriptOf(char32_t code) {
    if (IsDigit(code)) {
        return Script::Digit;
    }
    if ((code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF) ||
        (code >= 0xF900 && code <= 0xFAFF) || (code >= 0x20000 && code <= 0x3FFFF) || code == U'々' || code == U'〆') {
        return Script::Kanji;
    }
    if (code >= 0x3041 && code <= 0x309F) {
        return Script::Hiragana;
    }
    // The middle dot is left out: it parts the words of a name.
    if ((code >= 0x30A1 && code <= 0x30FF && code != U'・') || (code >= 0x31F0 && code <= 0x31FF) ||
        (code >= 0xFF66 && code <= 0xFF9F)) {
        return Script::Katakana;
    }
    return Script::Other;
}

/// Whether two neighbours belong to one Japanese word: within a run of kanji or of katakana, numbers with the kanji
/// around them (第1章, 60年), the kana of endings and particles after a word (聞こえる, ドレヴァンと), and the polite
/// お and ご before one (お茶).
bool InOneWord(char32_t before, char32_t after) {
    const Script left = ScriptOf(before);
    const Script right = ScriptOf(after);
    if (left == Script::Other || right == Script::Other) {
        return false;
    }
    if ((before == U'お' || before == U'ご') && right == Script::Kanji) {
        return true;
    }
    if (left == right) {
        return left != Script::Hiragana;
    }
    if (right == Script::Hiragana) {
        return true;
    }
    return (left == Script::Kanji && right == Script::Digit) || (left == Script::Digit && right != Script::Katakana);
}

/// Whether a phrase ends between two neighbours that may be parted: after punctuation, before an opening bracket,
/// and where a run of hiragana (the endings and particles of the word before it) meets a new word. The particle
/// after a closing bracket belongs to what it closes, as one after a Latin word does.
bool EndsPhrase(char32_t before, char32_t after) {
    if (Contains(kNeverEndsLine, after)) {
        return true;
    }
    const Script left = ScriptOf(before);
    const Script right = ScriptOf(after);
    if (left == Script::Other) {
        return !IsLatinLetter(before) && !(Contains(kClosingBrackets, before) && right == Script::Hiragana);
    }
    return left == Script::Hiragana && right != Script::Hiragana;
}

} // namespace

bool IsBreakingSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u3000';
}

bool IsLoneEnding(std::u32string_view rest) {
    if (rest.empty()) {
        return false;
    }
    size_t next = 1;
    while (next < rest.size() && Contains(kNeverStartsLine, rest[next])) {
        ++next;
    }
    return next == rest.size() || rest[next] < U' ' || IsBreakingSpace(rest[next]) ||
           BreakBetween(rest[next - 1], rest[next]) == BreakChance::BetweenPhrases;
}

BreakChance BreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after)) {
        return BreakChance::None;
    }
    if (IsBreakingSpace(before)) {
        return BreakChance::BetweenPhrases;
    }
    const bool afterDash = before == U'-' || before == U'–' || before == U'—';
    if (!afterDash && !IsUnspaced(before) && !IsUnspaced(after)) {
        return BreakChance::None;
    }
    if (Contains(kNeverStartsLine, after) || Contains(kNeverEndsLine, before)) {
        return BreakChance::None;
    }
    if (afterDash) {
        return !IsDigit(after) && after != before ? BreakChance::BetweenPhrases : BreakChance::None;
    }
    if ((IsDigit(before) && IsDigit(after)) || InOneWord(before, after)) {
        return BreakChance::None;
    }
    return EndsPhrase(before, after) ? BreakChance::BetweenPhrases : BreakChance::InsidePhrase;
}

} // namespace drevan
