#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/output_folder.h"
#include "pack/product.h"

namespace drevan::pack {

/// Finished assets, sorted into the built-in resources, the archives and loose files. The assets must outlive it.
class Assembly {
public:
    /// Throws on a bad name, a name taken twice, or a need that no archive meets.
    explicit Assembly(const std::vector<Product>& assets);

    /// Writes all of them, and the manifest.
    void Write(OutputFolder& folder) const;

private:
    /// The assets of one zip file, by lower-case name.
    struct Bundle {
        std::map<std::string, const Product*> assets;
        std::set<std::string> needs;
        const Product* main = nullptr;
        bool onDemand = false;
    };

    void Add(const Product& asset);
    void CloseNeeds();
    std::string Manifest(const std::map<std::string, OutputFolder::File>& files) const;
    static OutputFolder::File WriteBundle(OutputFolder& folder, const std::string& archive, const Bundle& bundle);

    Bundle _builtIn;
    std::map<std::string, Bundle> _archives;
    std::map<std::string, const Product*> _looseFiles;
};

} // namespace drevan::pack
