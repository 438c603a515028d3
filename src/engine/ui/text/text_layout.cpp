#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/line_break.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace drevan {
namespace {

// In ems. The baseline lies where capitals, digits and kanji all look centred in their line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.995f;
constexpr float kLinePitch = 1.4f;

/// Lets a box sized from the preferred size hold its text in spite of rounding.
constexpr float kSlack = 0.05f;

bool IsBlank(char32_t code) {
    return code < U' ' || code == U'\u00A0' || IsBreakingSpace(code);
}

PlacedChar Measure(const StyledChar& source, const TextStyle& style) {
    PlacedChar placed{source, {}, 0, 0};
    if (source.size <= 0) {
        placed.source.size = style.size;
    }
    const char32_t code = source.code == U'\t' ? U'\u3000' : source.code;
    if (code < U' ') {
        return placed;
    }
    FontWeight weight = style.weight;
    if (source.bold) {
        weight = weight < FontWeight::Bold ? FontWeight::Bold : FontWeight::Black;
    }
    const Glyph glyph = Font::Find(code, weight);
    placed.advance = glyph.font->Advance(glyph.index) * placed.source.size;
    if (!IsBlank(code)) {
        placed.glyph = glyph;
    }
    return placed;
}

float Kerning(const PlacedChar& left, const PlacedChar& right) {
    if (!left.glyph.font || left.glyph.font != right.glyph.font) {
        return 0;
    }
    return left.glyph.font->Kerning(left.source.code, right.source.code) * left.source.size;
}

/// Whether the characters from `at` on begin with a lone ending of a phrase.
bool StartsWithLoneEnding(const std::vector<PlacedChar>& chars, size_t at) {
    // An ending and its closing marks are a few characters long.
    std::array<char32_t, 8> rest{};
    const size_t count = std::min(rest.size(), chars.size() - at);
    for (size_t i = 0; i < count; ++i) {
        rest[i] = chars[at + i].source.code;
    }
    return IsLoneEnding({rest.data(), count});
}

/// Places characters from `begin` until the line is full or ended, and returns where the next line begins: before
/// the last phrase on the line if it is short enough to move whole, else at the last place a line may end, or the
/// one before it when the last would leave the next line beginning with a lone ending.
size_t FillLine(TextLayout& layout, size_t begin, const TextStyle& style, float width) {
    std::vector<PlacedChar>& chars = layout.chars;
    size_t lastBreak = begin;
    size_t previousBreak = begin;
    size_t lastPhrase = begin;
    for (size_t i = begin; i < chars.size(); ++i) {
        PlacedChar& current = chars[i];
        current.x = 0;
        if (i > begin) {
            const PlacedChar& previous = chars[i - 1];
            current.x = previous.x + previous.advance + Kerning(previous, current) + style.letterSpacing;
            const BreakChance chance = BreakBetween(previous.source.code, current.source.code);
            if (chance != BreakChance::None) {
                previousBreak = std::exchange(lastBreak, i);
            }
            if (chance == BreakChance::BetweenPhrases) {
                lastPhrase = i;
            }
        }
        if (current.source.code == U'\n') {
            return i + 1;
        }
        if (i > begin && !IsBreakingSpace(current.source.code) && current.x + current.advance > width + kSlack) {
            if (lastBreak == begin) {
                layout.splitsWord = true;
                return i;
            }
            if (lastPhrase > begin && i - lastPhrase <= kPhraseReach) {
                return lastPhrase;
            }
            const bool insidePhrase = lastBreak > lastPhrase;
            return insidePhrase && previousBreak > begin && StartsWithLoneEnding(chars, lastBreak) ? previousBreak
                                                                                                   : lastBreak;
        }
    }
    return chars.size();
}

/// The characters of a line up to its line feed and the spaces that hang past its end.
size_t ContentEnd(const TextLayout& layout, size_t begin, size_t end) {
    while (end > begin &&
           (layout.chars[end - 1].source.code == U'\n' || IsBreakingSpace(layout.chars[end - 1].source.code))) {
        --end;
    }
    return end;
}

/// Whether a line may end anywhere among the characters of the line.
bool HasInnerBreak(const TextLayout& layout, size_t begin, size_t end) {
    end = ContentEnd(layout, begin, end);
    for (size_t i = begin + 1; i < end; ++i) {
        if (CanBreakBetween(layout.chars[i - 1].source.code, layout.chars[i].source.code)) {
            return true;
        }
    }
    return false;
}

using LineSpan = std::pair<size_t, size_t>;

/// A paragraph's last line that would hold one word alone takes the last word of the line before with it, when the
/// two still make two lines and the line before keeps two words at least: "right now." rather than a lone "now.".
void KeepLastWordCompany(TextLayout& layout, std::vector<LineSpan>& lines, size_t paragraphLines,
                         const TextStyle& style, float width) {
    if (paragraphLines < 2 || !std::isfinite(width)) {
        return;
    }
    auto& [before, beforeEnd] = lines[lines.size() - 2];
    auto& [last, lastEnd] = lines.back();
    // Japanese lines often end in one phrase, as they should; only a word after a space is lonely.
    if (!IsBreakingSpace(layout.chars[last - 1].source.code) || HasInnerBreak(layout, last, lastEnd) ||
        ContentEnd(layout, last, lastEnd) == last) {
        return;
    }
    const size_t beforeContent = ContentEnd(layout, before, beforeEnd);
    const PlacedChar& end = layout.chars[beforeContent - 1];
    const bool splitsWord = layout.splitsWord;
    const size_t split = FillLine(layout, before, style, end.x + end.advance - 1);
    if (split > before && split < beforeEnd && HasInnerBreak(layout, before, split) &&
        FillLine(layout, split, style, width) == lastEnd && layout.splitsWord == splitsWord) {
        beforeEnd = last = split;
        return;
    }
    layout.splitsWord = splitsWord;
    FillLine(layout, before, style, width);
    FillLine(layout, last, style, width);
}

void AddLine(TextLayout& layout, size_t begin, size_t end, const TextStyle& style) {
    const bool wrapped = end < layout.chars.size() && layout.chars[end - 1].source.code != U'\n';
    TextLine line{begin, end};
    float size = begin == end ? style.size : 0;
    for (size_t i = begin; i < end; ++i) {
        const PlacedChar& placed = layout.chars[i];
        if (placed.source.code != U'\n' || i == begin) {
            size = std::max(size, placed.source.size);
        }
        if (placed.advance > 0 && !(wrapped && IsBreakingSpace(placed.source.code))) {
            line.width = placed.x + placed.advance;
        }
    }
    if (!layout.lines.empty()) {
        line.top = layout.lines.back().bottom + (kLinePitch * style.lineSpacing - kLineHeight) * size;
    }
    line.baseline = line.top + kBaseline * size;
    line.bottom = line.top + kLineHeight * size;
    layout.lines.push_back(line);
}

/// Appends a line's characters to `out`, as many as leave room for the ellipsis that follows them.
float AppendShortened(std::vector<PlacedChar>& out, std::span<const PlacedChar> line, const TextStyle& style,
                      float width) {
    StyledChar source = line.empty() ? StyledChar{} : line.back().source;
    source.code = U'…';
    PlacedChar ellipsis = Measure(source, style);
    while (!line.empty() &&
           (IsBlank(line.back().source.code) || line.back().x + line.back().advance + ellipsis.advance > width)) {
        line = line.first(line.size() - 1);
    }
    ellipsis.x = line.empty() ? 0 : line.back().x + line.back().advance;
    out.insert(out.end(), line.begin(), line.end());
    out.push_back(ellipsis);
    return ellipsis.x + ellipsis.advance;
}

} // namespace

Vec2 TextLayout::size() const {
    return {std::ranges::max(lines, {}, &TextLine::width).width, lines.back().bottom};
}

bool TextLayout::Fits(Vec2 box) const {
    const Vec2 needed = size();
    return needed.x <= box.x + kSlack && needed.y <= box.y + kSlack;
}

TextLayout LayOutText(std::span<const StyledChar> text, const TextStyle& style, float width) {
    TextLayout layout;
    layout.chars.reserve(text.size());
    for (const StyledChar& source : text) {
        layout.chars.push_back(Measure(source, style));
    }
    std::vector<LineSpan> lines;
    size_t paragraphLines = 0;
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = FillLine(layout, begin, style, width);
        lines.emplace_back(begin, end);
        ++paragraphLines;
        if (end == text.size() || layout.chars[end - 1].source.code == U'\n') {
            KeepLastWordCompany(layout, lines, paragraphLines, style, width);
            paragraphLines = 0;
        }
        begin = end;
    }
    for (const auto& [begin, end] : lines) {
        AddLine(layout, begin, end, style);
    }
    if (text.empty() || text.back().code == U'\n') {
        AddLine(layout, text.size(), text.size(), style);
    }
    return layout;
}

void TruncateText(TextLayout& layout, const TextStyle& style, Vec2 box) {
    bool droppedText = false;
    while (layout.lines.size() > 1 && layout.lines.back().bottom > box.y + kSlack) {
        droppedText |= layout.lines.back().width > 0;
        layout.lines.pop_back();
    }
    std::vector<PlacedChar> kept;
    for (TextLine& line : layout.lines) {
        const auto chars = std::span<const PlacedChar>(layout.chars).subspan(line.begin, line.end - line.begin);
        line.begin = kept.size();
        if (line.width > box.x + kSlack || (droppedText && &line == &layout.lines.back())) {
            line.width = AppendShortened(kept, chars, style, box.x);
        } else {
            kept.insert(kept.end(), chars.begin(), chars.end());
        }
        line.end = kept.size();
    }
    layout.chars = std::move(kept);
}

float BestFitSize(std::span<const StyledChar> text, TextStyle style, float smallest, Vec2 box, bool wrap) {
    for (; style.size > smallest; style.size = std::ceil(style.size) - 1) {
        const TextLayout layout = LayOutText(text, style, wrap ? box.x : TextLayout::kUnbounded);
        if (layout.Fits(box) && !layout.splitsWord) {
            return style.size;
        }
    }
    return smallest;
}

} // namespace drevan
