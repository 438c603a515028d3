#pragma once

#include "pack/cast/facets.h"

namespace drevan::pack {

class Job;

/// The named 3D parts that models are put together from.
class ShapeKit {
public:
    /// Takes the `part` blocks and passes over any other.
    void Add(const std::vector<Block>& blocks);
    /// Adds the "*.shapes" files of a folder of content/.
    void AddFolder(Job& job, std::string_view folder);

    bool Has(const std::string& name) const { return _parts.contains(name); }
    Facets Build(const std::string& name, const Palette& palette, const Phrase& where) const;
    /// Builds the statements of any block as a part's.
    Facets Build(const Block& part, Palette palette, int depth = 0) const;

private:
    const Block& Get(const std::string& name, const Phrase& where) const;
    Facets Use(const Statement& statement, const Palette& palette, int depth) const;

    std::map<std::string, Block> _parts;
};

} // namespace drevan::pack
