#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace drevan {

class Texture;

/// Pictures of one size in a grid on a few large pages, so that hundreds of icons share a texture. Cells fill a page
/// row by row from its bottom left corner, each followed by a gutter of one pixel.
class TextureCombiner {
public:
    /// The pages share one size. Throws std::out_of_range when there are none.
    void Init(std::vector<std::shared_ptr<Texture>> pages, int contentsWidth, int contentsHeight);
    /// With one blank page, to pack loose pictures into.
    void Init(int atlasWidth, int atlasHeight, int contentsWidth, int contentsHeight);
    /// Names the cells in order: an id a line, before any comma.
    void InitIds(std::string_view idList);
    void Clear() { *this = {}; }

    /// Gives the id the first free cell, unless it has one. False when all are taken.
    bool Add(const std::string& id);
    /// Also copies the picture to the top left of that cell.
    bool Add(const std::string& id, const Texture& picture);
    void Delete(const std::string& id);

    bool isExist(const std::string& id) const { return idToIndex.contains(id); }
    bool isLoaded() const { return !idToIndex.empty(); }
    int unitsPerAtlas() const { return xMax * yMax; }

    // An unknown id shows the first cell.
    /// Null before `Init`.
    std::shared_ptr<Texture> GetPage(const std::string& id) const;
    /// In texture coordinates.
    Rect GetRect(const std::string& id) const;
    const std::vector<std::shared_ptr<Texture>>& pages() const { return atlases; }

private:
    int SlotOf(const std::string& id) const;
    glm::ivec2 CornerOf(int slot) const;

    std::vector<std::shared_ptr<Texture>> atlases;
    glm::ivec2 _contentsSize;
    int xMax = 0;
    int yMax = 0;
    std::vector<bool> used;
    std::map<std::string, int> idToIndex;
};

} // namespace drevan
