/*
 * Packs pictures into shared pages. ReadCells unpacks the pieces, PageWidth picks one width for
 * all pages, Arrange gives each cell a page and a place, and MergeAtlas draws the pages and emits
 * an asset for each name. A piece is one line of JSON followed by the bytes of a PNG, so
 * AtlasSprite::ToPiece and ReadCells have to change together.
 */
#include "pack/pictures/atlas.h"

#include <bit>

#include "pack/pictures/bitmap.h"
#include "pack/text.h"

namespace drevan::pack {
namespace {

constexpr int Margin = 4;
// The largest sprite just fits: 2040 pixels and two margins make 2048.
constexpr int PageSize = AtlasSprite::MaxSize + 2 * Margin;

struct Cell {
    Json sprite;
    Bitmap picture;
    size_t page = 0;
    int left = 0;
    int top = 0;

    /// With margins, and a multiple of them, so that the first reduced copies of a page keep sprites apart too.
    static int Padded(int size) { return (size + 3 * Margin - 1) / Margin * Margin; }
    // Padded(5) is (5 + 11) / 4 * 4 = 16: 5 pixels, two margins of 4 and 3 to spare. Padded(2040)
    // is 2048, a whole page.
    int width() const { return Padded(picture.width()); }
    int height() const { return Padded(picture.height()); }
};

std::vector<Cell> ReadCells(const std::vector<Piece>& pieces) {
    std::vector<Cell> cells;
    std::map<std::string, std::string> places;
    for (const Piece& piece : pieces) {
        const std::string_view bytes = piece.bytes;
        // JSON escapes line breaks within strings, so the first one ends the header, whatever
        // bytes the PNG holds.
        const size_t end = bytes.find('\n');
        const Json sprite = Json::parse(bytes.substr(0, end));
        const int line = sprite["line"];
        for (const std::string name : sprite["names"]) {
            // The map spans all pieces, so a name used twice fails even across files, and the
            // message gives both places.
            if (const auto [first, added] = places.emplace(name, fmt::format("{}:{}", piece.path, line)); !added) {
                throw ContentError(piece.path, line, fmt::format("{} is already drawn at {}", name, first->second));
            }
        }
        cells.push_back({sprite, Bitmap::FromPng(bytes.substr(end + 1))});
    }
    return cells;
}

/// About a square, if everything fits on one page.
int PageWidth(const std::vector<Cell>& cells) {
    double area = 0;
    int widest = 0;
    for (const Cell& cell : cells) {
        area += cell.width() * cell.height();
        widest = std::max(widest, cell.width());
    }
    // Never narrower than the widest cell, which otherwise would fit no shelf. Three cells of 108
    // by 108 cover 34992 pixels; the root is 187, and the next power of two 256.
    const auto side = static_cast<unsigned>(std::max<double>(widest, std::sqrt(area)));
    return std::min(static_cast<int>(std::bit_ceil(side)), PageSize);
}

/// Fills shelves, the tallest sprites first. Answers the height of each page.
std::vector<int> Arrange(std::vector<Cell>& cells, int pageWidth) {
    std::ranges::stable_sort(cells, std::greater(), &Cell::height);
    std::vector<int> heights = {0};
    // Pretends that a shelf is full, so that the first cell opens a real one.
    int left = pageWidth;
    int top = 0;
    for (Cell& cell : cells) {
        if (left + cell.width() > pageWidth) {
            if (heights.back() + cell.height() > PageSize) {
                heights.push_back(0);
            }
            left = 0;
            top = heights.back();
            // Cells come tallest first, so the one that opens a shelf sets a height that holds for
            // all after it. At a page width of 256, two cells of 108 share the shelf at 0 and a
            // third opens one at 108.
            heights.back() += cell.height();
        }
        cell.page = heights.size() - 1;
        cell.left = left + Margin;
        cell.top = top + Margin;
        left += cell.width();
    }
    return heights;
}

} // namespace

std::string AtlasSprite::ToPiece() const {
    return Json{{"names", names}, {"line", line}, {"density", density}, {"border", border}}.dump() + '\n' + png;
}

void MergeAtlas(const Destination& atlas, const std::vector<Piece>& pieces, Output& output) {
    std::vector<Cell> cells = ReadCells(pieces);
    const int width = PageWidth(cells);
    const std::vector<int> heights = Arrange(cells, width);
    // Built-in sprites are named below their atlas; elsewhere a sprite keeps its bare name.
    const std::string folder = atlas.kind == Destination::Kind::BuiltIn ? atlas.name + "/" : "";

    for (size_t index = 0; index < heights.size(); ++index) {
        Destination pageAsset = atlas;
        pageAsset.name = fmt::format("{}/_page{}", atlas.name, index);
        Bitmap page(width, heights[index]);
        for (const Cell& cell : cells) {
            if (cell.page != index) {
                continue;
            }
            page.Paste(cell.picture, cell.left, cell.top, Margin);
            // Position and size leave out the margin, which only repeats the edge.
            Json sprite = {{"texture", pageAsset.name},
                           {"x", cell.left},
                           {"y", cell.top},
                           {"width", cell.picture.width()},
                           {"height", cell.picture.height()},
                           {"border", cell.sprite["border"]},
                           {"density", cell.sprite["density"]}};
            for (const std::string name : cell.sprite["names"]) {
                Destination spriteAsset = atlas;
                spriteAsset.name = folder + name;
                output.Emit(spriteAsset, ".sprite", sprite.dump());
            }
        }
        output.Emit(pageAsset, ".png", page.ToPng());
    }
}

} // namespace drevan::pack
