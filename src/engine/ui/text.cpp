/*
 * Turns words, given directly or looked up by key, into placed lines and then into glyph quads.
 * The setters store a value and announce the change without laying anything out. Work happens when
 * a result is asked for: Refreshed() drops what no longer matches the words, style or box, and
 * ShownLayout() fills the layout that drawing, bounds and caret positions share. Layout depths
 * grow downwards from the first line while local y grows upwards, so depths are subtracted from
 * the origin.
 */
#include "engine/ui/text.h"

#include "engine/core/clock.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/text/glyph_quad.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text_lookup.h"

#include <algorithm>
#include <cmath>

namespace drevan {

SCHEMA(Text, FIELDS(_text, _key, _fontSize, _weight, _align, _wrap, _truncate, _bestFit, _minSize, _maxSize, _rich,
                    _lineSpacing, _letterSpacing));

/// What has been worked out so far, each part on first demand.
struct Text::Cache {
    /// Of the words and the style; the rest holds for `box`.
    std::optional<Fingerprint> print;
    std::vector<StyledChar> chars;
    // Counts the tags too, as offsets into text() do. OffsetAt() returns it for the end of the
    // text.
    size_t byteLength = 0;
    bool hasColorTags = false;
    // Measured without any limit, so it outlives a change of `box`.
    std::optional<float> preferredWidth;

    Vec2 box{};
    std::optional<float> preferredHeight;
    std::optional<TextLayout> shown;
    float shownSize = 0;
};

Text::Text() {
    hittable = false;
}

// Defined here because destroying `_cache` needs the complete Cache, which the header only
// declares.
Text::~Text() = default;

std::string Text::text() const {
    return _key.empty() ? _text : TextLookup::Find(_key).value_or(_key);
}

void Text::SetText(std::string text) {
    // While a key is set it hides `_text`, so even equal words must go through to drop it.
    if (text != _text || !_key.empty()) {
        _text = std::move(text);
        _key.clear();
        NoteNewWords();
        Changed();
    }
}

void Text::SetFontSize(int size) {
    if (std::exchange(_fontSize, size) != size) {
        Changed();
    }
}

void Text::SetMinSize(int size) {
    if (std::exchange(_minSize, size) != size) {
        // The preferred sizes use the largest style, which the minimum does not enter, so the
        // arrangement stays valid.
        object().MarkChanged();
    }
}

void Text::SetMaxSize(int size) {
    if (std::exchange(_maxSize, size) != size) {
        object().MarkChanged();
    }
}

void Text::SetKey(std::string key) {
    // Setting the same key again still announces a change, but does not count towards
    // changesOften().
    if (key != _key) {
        NoteNewWords();
    }
    _key = std::move(key);
    _text.clear();
    Changed();
}

void Text::Changed() {
    InvalidateArrangement(object());
    object().MarkChanged();
}

void Text::NoteNewWords() {
    // Entry 1 is the latest change and entry 0 the one before. Without this test two changes in
    // one frame would fill both entries and pass for words that keep changing.
    if (_wordsChanged[1] != Clock::frame()) {
        _wordsChanged = {_wordsChanged[1], Clock::frame()};
    }
}

bool Text::changesOften() const {
    // Tests the older of the two changes. If kFrameRate were 60, changes at frames 100 and 130
    // would count as often up to frame 160. The initial INT_MIN / 2 lies far in the past, yet
    // leaves room for the subtraction.
    return Clock::frame() - _wordsChanged[0] <= Clock::kFrameRate;
}

std::string Text::plainText() const {
    return PlainText(Refreshed().chars);
}

bool Text::showsRawKey() const {
    return !_key.empty() && !TextLookup::Find(_key);
}

TextStyle Text::LargestStyle() const {
    return {float(std::max(_bestFit ? maxSize() : _fontSize, 1)), _weight, _lineSpacing, _letterSpacing};
}

Text::Cache& Text::Refreshed() const {
    if (!_cache) {
        _cache = std::make_unique<Cache>();
    }
    Cache& cache = *_cache;
    // Looked up in the text tables, or the own text without copying it.
    const std::string looked = _key.empty() ? std::string() : text();
    const std::string& words = _key.empty() ? _text : looked;
    // Whatever alters parsing or layout must be added here, or stale lines stay on show. Alignment
    // is left out because OriginOf() applies it to finished lines; DescribeMesh() adds it for the
    // mesh.
    const Fingerprint print = Fingerprint().Add(words, LargestStyle(), _wrap, _truncate, _bestFit, _minSize, _rich);
    if (cache.print != print) {
        cache = {};
        cache.print = print;
        cache.chars = ParseRichText(words, _rich);
        cache.byteLength = words.size();
        cache.hasColorTags = std::ranges::any_of(cache.chars, [](const StyledChar& c) { return c.color.has_value(); });
    }

    // A side of no length has not been given a size, and so sets no limit.
    const Vec2 size = localRect().size();
    const Vec2 box(size.x > 0 ? size.x : TextLayout::kUnbounded, size.y > 0 ? size.y : TextLayout::kUnbounded);
    if (cache.box != box) {
        // The preferred height depends on the width alone, so it survives a change of height. The
        // shown layout may depend on both sides, through best fit and truncation.
        if (cache.box.x != box.x) {
            cache.preferredHeight.reset();
        }
        cache.shown.reset();
        cache.box = box;
    }
    return cache;
}

// The reference points into the cache and holds until a later Refreshed() finds a change. Once
// this has returned, `_cache` is set and callers may read it directly.
const TextLayout& Text::ShownLayout() const {
    Cache& cache = Refreshed();
    if (!cache.shown) {
        TextStyle style = LargestStyle();
        if (_bestFit) {
            // The lower bound is clamped to the largest size, so a minimum of 14 with a maximum of
            // 10 searches from 10 to 10.
            style.size =
                BestFitSize(cache.chars, style, std::clamp(float(_minSize), 1.0f, style.size), cache.box, _wrap);
        }
        cache.shownSize = style.size;
        cache.shown = LayOutText(cache.chars, style, _wrap ? cache.box.x : TextLayout::kUnbounded);
        if (_truncate) {
            TruncateText(*cache.shown, style, cache.box);
        }
    }
    return *cache.shown;
}

int Text::shownSize() const {
    // Called for its effect: it fills `shownSize` in the cache.
    ShownLayout();
    return int(_cache->shownSize);
}

int Text::lineCount() const {
    return int(ShownLayout().lines.size());
}

float Text::PreferredWidth() const {
    Cache& cache = Refreshed();
    if (!cache.preferredWidth) {
        // Rounded up so that a box of this width is not a fraction too narrow for the line.
        cache.preferredWidth = std::ceil(LayOutText(cache.chars, LargestStyle()).size().x);
    }
    return *cache.preferredWidth;
}

float Text::PreferredHeight() const {
    Cache& cache = Refreshed();
    if (!cache.preferredHeight) {
        const float width = _wrap ? cache.box.x : TextLayout::kUnbounded;
        cache.preferredHeight = std::ceil(LayOutText(cache.chars, LargestStyle(), width).size().y);
    }
    return *cache.preferredHeight;
}

// TextAlign lists its values row by row, three to a row, so its order matters here. Center is 4,
// which gives column 1 and row 1, hence half the free space each way. Free space is negative when
// text overflows, and centred text then sticks out on both sides. The layout must have at least
// one line.
Vec2 Text::OriginOf(const TextLayout& layout, const TextLine& line) const {
    const Rect rect = localRect();
    const int column = int(_align) % 3;
    const int row = int(_align) / 3;
    return {rect.x + (rect.width - line.width) * float(column) / 2,
            rect.max().y - (rect.height - layout.lines.back().bottom) * float(row) / 2};
}

Rect Text::TextBounds() const {
    const TextLayout& layout = ShownLayout();
    const Vec2 size = layout.size();
    // Under each alignment the widest line starts no further right than the others, so its origin
    // is the left edge of them all.
    const Vec2 origin = OriginOf(layout, std::ranges::max(layout.lines, {}, &TextLine::width));
    return {origin.x, origin.y - size.y, size.x, size.y};
}

Rect Text::CaretAt(size_t offset) const {
    const TextLayout& layout = ShownLayout();
    // An offset inside a tag belongs to no character, so the next character after it is taken.
    const auto next =
        std::ranges::find_if(layout.chars, [&](const PlacedChar& c) { return c.source.offset >= offset; });
    const auto index = size_t(next - layout.chars.begin());
    const auto within = std::ranges::find_if(layout.lines, [&](const TextLine& line) { return index < line.end; });
    // Past the last character the caret stands at the right end of the last line.
    const TextLine& line = within == layout.lines.end() ? layout.lines.back() : *within;

    const Vec2 origin = OriginOf(layout, line);
    const float x = next == layout.chars.end() ? line.width : next->x;
    return {origin.x + x, origin.y - line.bottom, 0, line.bottom - line.top};
}

size_t Text::OffsetAt(Vec2 point) const {
    const TextLayout& layout = ShownLayout();
    const float depth = OriginOf(layout, layout.lines.front()).y - point.y;
    const TextLine* line = &layout.lines.front();
    // A point above the text stays on the first line, one below it stops at the last.
    while (line != &layout.lines.back() && depth > line->bottom) {
        ++line;
    }
    const float x = point.x - OriginOf(layout, *line).x;
    for (size_t i = line->begin; i < line->end; ++i) {
        const PlacedChar& placed = layout.chars[i];
        // The last character of an earlier line answers with its own offset, as running off the
        // loop would yield the end of the whole text.
        const bool endsLine = i + 1 == line->end && line != &layout.lines.back();
        // The middle of a character divides its two sides: at x 20 with an advance of 10, a point
        // at 24 gives this character and one at 26 moves on.
        if (x < placed.x + placed.advance / 2 || endsLine) {
            return placed.source.offset;
        }
    }
    return _cache->byteLength;
}

bool Text::DescribeBounds(Fingerprint& print) const {
    if (_key.empty()) {
        return false;
    }
    // The key is announced by its setter; its words change only with the table's version, which costs no search.
    print.Add(TextLookup::version());
    return true;
}

void Text::DescribeMesh(Fingerprint& print) const {
    // AddGlyphs() hands changesOften() on, so the mesh must also be described anew when the words
    // settle.
    print.Add(Refreshed().print, _align, changesOften());
}

void Text::OnPopulateMesh(UiMesh& mesh, const MeshContext& context) {
    // A colour tag sets the alpha too, whatever the text's own.
    mesh.fadesWithGraphic = !Refreshed().hasColorTags;
    AddGlyphs(mesh, context, 0, std::nullopt);
}

void Text::AddOutline(UiMesh& mesh, const UiMesh&, const MeshContext& context, float width, Color color) const {
    AddGlyphs(mesh, context, width, color);
}

void Text::AddGlyphs(UiMesh& mesh, const MeshContext& context, float spread, std::optional<Color> outline) const {
    const TextLayout& layout = ShownLayout();
    // With colour tags the mesh does not fade with the graphic, so untagged characters must carry
    // the alpha themselves. Otherwise they are opaque here and the fade comes later.
    const Color untagged = _cache->hasColorTags ? shownColor() : opaqueColor();
    std::vector<GlyphQuad> quads;
    for (const TextLine& line : layout.lines) {
        const Vec2 origin = OriginOf(layout, line);
        quads.clear();
        for (size_t i = line.begin; i < line.end; ++i) {
            const PlacedChar& placed = layout.chars[i];
            Color shade = placed.source.color.value_or(untagged);
            if (outline) {
                // The outline fades with its character: alpha 0.5 on a character of alpha 0.5
                // gives 0.25.
                shade = outline->WithAlpha(outline->a * shade.a);
            }
            if (placed.glyph.font && shade.a > 0) {
                const Vec2 pen = origin + Vec2(placed.x, -line.baseline);
                quads.push_back({placed.glyph, pen, placed.source.size, shade, placed.source.italic, spread});
            }
        }
        // Words that keep changing, as a counter's, would only crowd the atlas with lines drawn a frame or two.
        AddGlyphLine(mesh, context, quads, !changesOften());
    }
}

} // namespace drevan
