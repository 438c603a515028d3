#pragma once

#include <deque>
#include <pugixml.hpp>

#include "pack/cast/palette.h"

namespace drevan::pack {

class Job;

/// The 2D pieces that pictures of the cast are put together from: SVG groups with a few additions (docs/cast.md).
class DrawingKit {
public:
    /// Who is drawn, and how.
    struct Sitter {
        const Phrase& source;
        const Palette& palette;
        const std::vector<std::string>& looks;
        std::string mood;
        /// Finished SVG for the `<slot name=...>` elements.
        std::map<std::string, std::string> slots;
    };

    void Add(const std::string& file, const std::string& text);
    /// Adds the "*.svg" files of a folder of content/.
    void AddFolder(Job& job, std::string_view folder);

    bool Has(const std::string& name) const { return _pieces.contains(name); }
    /// The piece as plain SVG.
    std::string Draw(const std::string& name, const Sitter& sitter) const;

private:
    class Painter;

    std::deque<pugi::xml_document> _documents;
    std::map<std::string, pugi::xml_node> _pieces;
};

} // namespace drevan::pack
