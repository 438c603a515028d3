#pragma once

#include "engine/core/callback.h"
#include "engine/core/registered_link.h"
#include "engine/core/routine.h"

#include <memory>
#include <string>
#include <vector>

namespace drevan {

class TextAsset;

/// Where the holders of master tables fetch the archive "table". The archives are the assets'; they register the link
/// with a constant `Maker` in their own source file, and a run without one has no tables to fetch.
class MasterTableArchive {
public:
    using Maker = RegisteredLink<MasterTableArchive>::Maker;
    /// Null when none was registered.
    static MasterTableArchive* Get() { return RegisteredLink<MasterTableArchive>::Get(); }

    virtual ~MasterTableArchive() = default;

    /// Gives every table of the archive; none when it cannot be had.
    virtual Routine FetchAll(Callback<void(std::vector<std::shared_ptr<TextAsset>>)> loaded) = 0;
    /// Gives the table; null when it or the archive cannot be had.
    virtual Routine Fetch(std::string assetName, Callback<void(std::shared_ptr<TextAsset>)> loaded) = 0;
};

} // namespace drevan
