/*
 * Reads one typeface through two libraries over the same bytes: HarfBuzz maps characters, shapes
 * and measures, FreeType draws the outlines. Measures leave in ems, while Rasterize() works in
 * pixels. Shaping goes through one buffer per font, so a result must be read before the next
 * Shape() call. Kerning pairs and icon names are remembered, and const methods therefore still
 * write to the shared Face.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace drevan {
namespace {

// The release function is part of the type, so a handle need not store it.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// Only spaced scripts are kerned; kana and kanji keep their square cells.
constexpr char32_t kLastKerned = 0x2100;

/// Stamps a soft-edged disc on every covered pixel. Unlike stroking the outline this leaves no holes in dense kanji.
GlyphBitmap Spread(const GlyphBitmap& source, float radius) {
    const int margin = int(std::ceil(radius));
    const int side = 2 * margin + 1;
    std::vector<int> reach;
    for (int y = -margin; y <= margin; ++y) {
        for (int x = -margin; x <= margin; ++x) {
            // What a full pixel loses or gains at this distance. For radius 2 the centre holds
            // 510, a direct neighbour 255 and a pixel two away 0; further out it is negative.
            reach.push_back(int(255 * (radius - std::hypot(float(x), float(y)))));
        }
    }

    // The bitmap grows by the margin on each side, and its corner moves back by as much, so the
    // shape stays in place relative to the pen.
    GlyphBitmap result{
        source.left - margin, source.bottom - margin, source.width + 2 * margin, source.height + 2 * margin, {}};
    result.coverage.resize(size_t(result.width) * size_t(result.height));
    // A solid pixel among solid neighbours reaches nowhere that a neighbour does not reach further, being nearer:
    // it gives only its own pixel. Most of a large glyph is such.
    const auto solid = [&](int x, int y) {
        // Pixels outside the bitmap count as not solid, so those on its edge get the full stamp.
        return x >= 0 && y >= 0 && x < source.width && y < source.height &&
               source.coverage[size_t(y) * size_t(source.width) + size_t(x)] == 255;
    };
    const auto inside = [&](int x, int y) {
        for (int row = y - 1; row <= y + 1; ++row) {
            for (int column = x - 1; column <= x + 1; ++column) {
                if (!solid(column, row)) {
                    return false;
                }
            }
        }
        return true;
    };
    const int middle = margin * side + margin;
    const uint8_t* covered = source.coverage.data();
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x, ++covered) {
            if (*covered == 255 && inside(x, y)) {
                uint8_t& target = result.coverage[size_t(y + margin) * size_t(result.width) + size_t(x + margin)];
                target = uint8_t(std::clamp<int>(reach[size_t(middle)] + 255, target, 255));
                continue;
            }
            for (int row = 0; row < side && *covered > 0; ++row) {
                // The source pixel lies at x + margin, y + margin in the result, so the disc's
                // corner falls on x, y and the stamp never leaves the bitmap.
                uint8_t* target = result.coverage.data() + ptrdiff_t(y + row) * result.width + x;
                const int* disc = reach.data() + ptrdiff_t(row) * side;
                for (int column = 0; column < side; ++column) {
                    // The value already there is the lower bound, so overlapping stamps keep the
                    // larger coverage instead of adding up. Coverage 128 with a disc value of -100
                    // gives 28.
                    target[column] = uint8_t(std::clamp<int>(disc[column] + *covered, target[column], 255));
                }
            }
        }
    }
    return result;
}

} // namespace

// Members are destroyed in reverse order, and this order matters: the outlines go before the
// library they belong to, and `holder` goes last of these, after all that reads its bytes.
struct Font::Face {
    /// What keeps the bytes that the outlines and the shaper read.
    std::shared_ptr<const void> holder;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer;
    // The left character is in the upper 32 bits of the key, the right one in the lower.
    std::unordered_map<uint64_t, float> kerning;
    /// Icon names looked up: every icon of a copied scene asks for its own again, and shaping one costs far more.
    std::map<std::string, uint32_t, std::less<>> named;

    // A new HarfBuzz font is scaled to its units per em, so 500 units of 1000 are 0.5 em.
    float ToEms(hb_position_t units) const { return float(units) / float(outlines->units_per_EM); }

    /// Leaves the result in `buffer` and returns its length.
    unsigned Shape(std::span<const uint32_t> codes) const {
        // Clearing also forgets direction and script, so both are set again each time.
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf32(buffer.get(), codes.data(), int(codes.size()), 0, -1);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
        hb_shape(shaper.get(), buffer.get(), nullptr, 0);
        return hb_buffer_get_length(buffer.get());
    }
};

Font::Font(std::string bytes) : Font(std::make_shared<const std::string>(std::move(bytes))) {}

// The string must have its final address before a view of it is taken; the shared pointer then
// keeps it there.
Font::Font(const std::shared_ptr<const std::string>& bytes) : Font(*bytes, bytes) {}

Font::Font(std::string_view data, std::shared_ptr<const void> holder) : _face(std::make_unique<Face>()) {
    _face->holder = std::move(holder);

    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _face->library.reset(library);
    FT_Face outlines = nullptr;
    // FreeType reads these bytes in place for as long as the face lives, hence `holder`.
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data.data()), FT_Long(data.size()), 0,
                           &outlines)) {
        throw std::runtime_error("not a font");
    }
    _face->outlines.reset(outlines);

    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(data.data(), unsigned(data.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // The font holds its own references to the face and, through it, to the blob, so the two local
    // handles may go.
    _face->shaper.reset(hb_font_create(face.get()));
    _face->buffer.reset(hb_buffer_create());
}

Font::~Font() = default;

uint32_t Font::GlyphOf(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_face->shaper.get(), code, &glyph) ? glyph : 0;
}

uint32_t Font::GlyphNamed(std::string_view name) const {
    if (const auto known = _face->named.find(name); known != _face->named.end()) {
        return known->second;
    }
    const std::vector<uint32_t> codes(name.begin(), name.end());
    // After shaping, `codepoint` holds a glyph index. A single letter would yield one glyph
    // without joining anything, so short names give 0. A 0 is remembered as well.
    const uint32_t glyph = codes.size() >= 2 && _face->Shape(codes) == 1
                               ? hb_buffer_get_glyph_infos(_face->buffer.get(), nullptr)->codepoint
                               : 0;
    _face->named.emplace(name, glyph);
    return glyph;
}

float Font::Advance(uint32_t glyph) const {
    return _face->ToEms(hb_font_get_glyph_h_advance(_face->shaper.get(), glyph));
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (left > kLastKerned || right > kLastKerned) {
        return 0;
    }
    const auto [entry, isNew] = _face->kerning.try_emplace(uint64_t(left) << 32 | right, 0.0f);
    // A pair that joins into one glyph keeps the 0 it was entered with.
    if (isNew && _face->Shape(std::array<uint32_t, 2>{left, right}) == 2) {
        const uint32_t glyph = hb_buffer_get_glyph_infos(_face->buffer.get(), nullptr)->codepoint;
        const hb_position_t advance = hb_buffer_get_glyph_positions(_face->buffer.get(), nullptr)->x_advance;
        // The kerning is what shaping adds to the left glyph's own advance: 480 units instead of
        // 500, at 1000 per em, give -0.02.
        entry->second = _face->ToEms(advance) - Advance(glyph);
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(uint32_t glyph, const GlyphStyle& style) const {
    FT_Face face = _face->outlines.get();
    // At 72 dots per inch a point is a pixel, so the size passes as pixels. A failure gives an
    // empty bitmap.
    if (FT_Set_Char_Size(face, 0, ToFixed(style.size), 72, 72) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    FT_Outline* outline = &face->glyph->outline;
    if (style.italic) {
        // In 16.16 fixed point 0x3500 is about 0.207, so a point 10 pixels above the baseline
        // moves about 2 to the right.
        const FT_Matrix slant{0x10000, 0x3500, 0, 0x10000};
        FT_Outline_Transform(outline, &slant);
    }
    FT_Outline_Translate(outline, ToFixed(style.shift), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) {
        return {};
    }

    const FT_Bitmap& source = face->glyph->bitmap;
    // FreeType gives the top edge: a top of 10 with 12 rows puts the bottom at -2.
    GlyphBitmap bitmap{
        face->glyph->bitmap_left, face->glyph->bitmap_top - int(source.rows), int(source.width), int(source.rows), {}};
    // Rows are copied last to first to put the bottom one first, and one by one because the pitch
    // may exceed the width.
    for (int row = bitmap.height - 1; row >= 0; --row) {
        const uint8_t* begin = source.buffer + ptrdiff_t(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), begin, begin + bitmap.width);
    }
    return style.spread > 0 && !bitmap.coverage.empty() ? Spread(bitmap, style.spread) : bitmap;
}

} // namespace drevan
