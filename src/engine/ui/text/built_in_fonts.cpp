#include "engine/archives/resources.h"
#include "engine/archives/text_asset.h"
#include "engine/archives/zip_reader.h"
#include "engine/ui/text/font.h"

#include <array>
#include <stdexcept>

namespace drevan {
namespace {

const Font& Load(std::unique_ptr<Font>& font, std::string_view path) {
    if (!font) {
        // Read where it lies in the resources, a typeface costs the pages of the glyphs drawn, not all of them.
        if (auto mapped = Resources::Map(path)) {
            const std::string_view bytes = mapped->bytes();
            font = std::make_unique<Font>(bytes, std::move(mapped));
            return *font;
        }
        const auto file = Resources::Load<TextAsset>(path);
        if (!file) {
            throw std::runtime_error("the built-in font " + std::string(path) + " is missing");
        }
        font = std::make_unique<Font>(file->bytes);
    }
    return *font;
}

const Font& ForSymbols() {
    static std::unique_ptr<Font> font;
    return Load(font, "fonts/symbols");
}

/// East Asian punctuation that the typeface lacks, such as the lenticular brackets around a speaker's name.
const Font& ForWideSymbols() {
    static std::unique_ptr<Font> font;
    return Load(font, "fonts/wide_symbols");
}

} // namespace

const Font& Font::ForText(FontWeight weight) {
    static constexpr std::array kPaths{"fonts/regular", "fonts/medium", "fonts/bold", "fonts/black"};
    static std::array<std::unique_ptr<Font>, kPaths.size()> fonts;
    return Load(fonts.at(size_t(weight)), kPaths.at(size_t(weight)));
}

const Font& Font::ForIcons() {
    static std::unique_ptr<Font> font;
    return Load(font, "fonts/icons");
}

Glyph Font::Find(char32_t code, FontWeight weight) {
    const Font& font = ForText(weight);
    // Keyboards give the full-width tilde for the wave dash, and the typeface has only the latter.
    if (const uint32_t index = font.GlyphOf(code == U'\uFF5E' ? U'\u301C' : code)) {
        return {&font, index};
    }
    if (const uint32_t index = ForSymbols().GlyphOf(code)) {
        return {&ForSymbols(), index};
    }
    if (code >= U'\u3000' && code <= U'\u303F') {
        if (const uint32_t index = ForWideSymbols().GlyphOf(code)) {
            return {&ForWideSymbols(), index};
        }
    }
    return {&font, 0};
}

} // namespace drevan
