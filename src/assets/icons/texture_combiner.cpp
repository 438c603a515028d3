/*
 * Packs pictures into numbered cells and finds them again by id. The numbers run on from page to
 * page; `used` marks the taken ones, `idToIndex` ties ids to them, and page, corner and rectangle
 * follow from the number alone. `Init` comes first, since it sets the grid that the rest divide
 * by.
 */
#include "assets/icons/texture_combiner.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/texture.h"

namespace drevan {

void TextureCombiner::Init(std::vector<std::shared_ptr<Texture>> pages, int contentsWidth, int contentsHeight) {
    const Texture& page = *pages.at(0);
    // The gutter counts as part of a cell: a page 1024 wide with contents 100 wide holds 1024 /
    // 101 = 10 columns.
    xMax = page.width() / (contentsWidth + 1);
    yMax = page.height() / (contentsHeight + 1);
    _contentsSize = {contentsWidth, contentsHeight};
    atlases = std::move(pages);
    used.assign(atlases.size() * unitsPerAtlas(), false);
    idToIndex.clear();
}

void TextureCombiner::Init(int atlasWidth, int atlasHeight, int contentsWidth, int contentsHeight) {
    Init({std::make_shared<Texture>(atlasWidth, atlasHeight)}, contentsWidth, contentsHeight);
}

void TextureCombiner::InitIds(std::string_view idList) {
    for (const std::string& line : SplitWords(ReplaceAll(idList, "\r", ""), "\n")) {
        Add(line.substr(0, line.find(',')));
    }
}

bool TextureCombiner::Add(const std::string& id) {
    const auto free = std::find(used.begin(), used.end(), false);
    if (!isExist(id) && free != used.end()) {
        *free = true;
        idToIndex[id] = int(free - used.begin());
    }
    return isExist(id);
}

bool TextureCombiner::Add(const std::string& id, const Texture& picture) {
    if (!isExist(id) && Add(id)) {
        // A picture larger than the cell is cut to its top left part. Rows count from the bottom:
        // in a cell 100 high, one 60 high lands 40 above the corner, and one 130 high is read from
        // its row 30.
        const glm::ivec2 size = glm::min(_contentsSize, {picture.width(), picture.height()});
        const glm::ivec2 corner = CornerOf(SlotOf(id));
        GetPage(id)->CopyBlock(picture, 0, picture.height() - size.y, size.x, size.y, corner.x,
                               corner.y + _contentsSize.y - size.y);
    }
    return isExist(id);
}

void TextureCombiner::Delete(const std::string& id) {
    if (const auto entry = idToIndex.extract(id)) {
        used[entry.mapped()] = false;
    }
}

int TextureCombiner::SlotOf(const std::string& id) const {
    const auto found = idToIndex.find(id);
    return found == idToIndex.end() ? 0 : found->second;
}

glm::ivec2 TextureCombiner::CornerOf(int slot) const {
    // With 10 by 10 cells of 100 pixels, slot 125 is column 5 of row 12 % 10 = 2 on the second
    // page, so its corner is (505, 202).
    return glm::ivec2(slot % xMax, slot / xMax % yMax) * (_contentsSize + 1);
}

std::shared_ptr<Texture> TextureCombiner::GetPage(const std::string& id) const {
    // `used` is also empty when not one cell fits on a page, which keeps this from dividing by
    // zero.
    return used.empty() ? nullptr : atlases[SlotOf(id) / unitsPerAtlas()];
}

Rect TextureCombiner::GetRect(const std::string& id) const {
    const auto page = GetPage(id);
    if (!page) {
        return {};
    }
    // Half a pixel in from each edge, so that filtering never reaches the gutter.
    const Vec2 pageSize(page->width(), page->height());
    const Vec2 corner = CornerOf(SlotOf(id));
    return Rect::FromCorners((corner + 0.5f) / pageSize, (corner + Vec2(_contentsSize) - 0.5f) / pageSize);
}

} // namespace drevan
