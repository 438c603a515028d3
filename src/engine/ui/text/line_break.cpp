#include "engine/ui/text/line_break.h"

#include <string_view>

namespace drevan {
namespace {

constexpr std::u32string_view kNeverStartsLine = U"、。，．・：；？！‼⁇ー〜～…‥々ゝゞヽヾ゛゜）〕］｝〉》」』】〟’”％℃"
                                                 U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
                                                 U"｡｣､･ｰｧｨｩｪｫｯｬｭｮﾞﾟ,.:;?!)]}%\u00A0";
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

} // namespace

bool IsBreakingSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after)) {
        return false;
    }
    if (IsBreakingSpace(before)) {
        return true;
    }
    const bool afterDash = before == U'-' || before == U'–' || before == U'—';
    if (!afterDash && !IsUnspaced(before) && !IsUnspaced(after)) {
        return false;
    }
    if (Contains(kNeverStartsLine, after) || Contains(kNeverEndsLine, before)) {
        return false;
    }
    if (afterDash) {
        return !IsDigit(after) && after != before;
    }
    return !(IsDigit(before) && IsDigit(after));
}

} // namespace drevan
