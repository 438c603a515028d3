/*
 * Looks assets up in one packed archive, held by a service together with a set of the assets
 * handed out. The set keeps them loaded until `ReleaseUnused` drops those that it alone still
 * owns. When the archive could not be opened, lookups give null or an empty list.
 */
#include "engine/archives/resources.h"

#include "engine/archives/object_template.h"
#include "engine/core/build_info.h"
#include "engine/core/service.h"

namespace drevan::Resources {
namespace {

struct BuiltIn : Service {
    std::shared_ptr<Archive> archive = Archive::Open(BuildInfo::PackedContentDirectory() / "resources.zip");
    std::set<std::shared_ptr<Asset>> kept;
};

} // namespace

bool Available() {
    return GetService<BuiltIn>().archive != nullptr;
}

std::shared_ptr<Asset> Find(std::string_view path, std::type_index type) {
    BuiltIn& builtIn = GetService<BuiltIn>();
    const auto asset = builtIn.archive ? builtIn.archive->Load(path, type) : nullptr;
    if (asset) {
        // Null must stay out of the set: its use count is 0, not 1, so `ReleaseUnused` would not
        // remove it.
        builtIn.kept.insert(asset);
    }
    return asset;
}

std::shared_ptr<const MappedBytes> Map(std::string_view path) {
    const BuiltIn& builtIn = GetService<BuiltIn>();
    return builtIn.archive ? builtIn.archive->Map(path) : nullptr;
}

std::shared_ptr<Asset> Load(std::string_view path, std::type_index type) {
    const auto asset = Find(path, type);
    if (!asset) {
        ReportMissingAsset(path);
    }
    return asset;
}

std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, std::type_index type) {
    BuiltIn& builtIn = GetService<BuiltIn>();
    if (!builtIn.archive) {
        return {};
    }
    const auto assets = builtIn.archive->LoadAll(type, folder);
    builtIn.kept.insert(assets.begin(), assets.end());
    return assets;
}

std::vector<std::string> List(std::string_view extension) {
    return Available() ? GetService<BuiltIn>().archive->List(extension) : std::vector<std::string>();
}

void ReleaseUnused() {
    const auto isUnused = [](const std::shared_ptr<Asset>& asset) {
        // A count of 1 is the reference in `kept` itself.
        return asset.use_count() == 1 && !dynamic_cast<const ObjectTemplate*>(asset.get());
    };
    // One that goes may have been the last to hold another.
    while (std::erase_if(GetService<BuiltIn>().kept, isUnused) > 0) {
    }
}

} // namespace drevan::Resources
