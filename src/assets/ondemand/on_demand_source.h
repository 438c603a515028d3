#pragma once

#include <string>
#include <vector>

namespace drevan {

/// Something that needs archives before it can be shown.
class IOnDemand {
public:
    virtual ~IOnDemand() = default;

    virtual std::vector<std::string> GetAssetBundles() const = 0;
};

} // namespace drevan
