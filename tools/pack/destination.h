#pragma once

#include <string>
#include <vector>

namespace drevan::pack {

/// Where a packed asset goes.
struct Destination {
    enum class Kind { BuiltIn, Archive, Web, SandboxTable };

    static Destination BuiltIn(std::string path) { return Of(Kind::BuiltIn, std::move(path)); }
    static Destination Web(std::string path) { return Of(Kind::Web, std::move(path)); }
    static Destination SandboxTable(std::string name) { return Of(Kind::SandboxTable, std::move(name)); }
    static Destination InArchive(std::string archive, std::string asset, bool onDemand = false) {
        Destination destination = Of(Kind::Archive, std::move(asset));
        destination.archive = std::move(archive);
        destination.onDemand = onDemand;
        return destination;
    }

    Kind kind = Kind::BuiltIn;
    /// The resource path, asset name or file path, without extension.
    std::string name;
    std::string archive;
    bool onDemand = false;
    bool main = false;
    /// Archives that hold assets which this one names.
    std::vector<std::string> needs;

private:
    static Destination Of(Kind kind, std::string name) {
        Destination destination;
        destination.kind = kind;
        destination.name = std::move(name);
        return destination;
    }
};

} // namespace drevan::pack
