#pragma once

#include <string>
#include <vector>

namespace drevan::pack {

class Job;

/// A family of small pictures that the game finds by their place in a grid.
struct IconGrid {
    struct Icon {
        std::string id;
        /// SVG elements, drawn from the cell's top left corner.
        std::string svg;
    };

    /// Packs the pages, as "page00", "page01" ..., and the list of ids.
    void Pack(Job& job) const;

    std::string archive;
    /// The asset of the archive "idlist" that names the cells.
    std::string idList;
    int width = 0;
    int height = 0;
    std::vector<Icon> icons;
    /// Definitions that the icons refer to.
    std::string shared;
};

/// An SVG file of that size around the elements.
std::string SvgFile(int width, int height, std::string_view elements);

} // namespace drevan::pack
