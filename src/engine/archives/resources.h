#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/archives/archive.h"
#include "engine/archives/missing_assets.h"

/// The assets built into the program, by path without extension. They are kept until `ReleaseUnused`.
namespace drevan::Resources {

/// False when the packed content is not beside the program.
bool Available();

/// Null when there is none of that type, which is reported as a missing asset.
std::shared_ptr<Asset> Load(std::string_view path, std::type_index type);
/// The same for an asset that may well be absent: nothing is reported.
std::shared_ptr<Asset> Find(std::string_view path, std::type_index type);
std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, std::type_index type);

/// The bytes of a resource stored uncompressed, read from the file as they are touched, for a large one that is read
/// here and there, such as a font or a sheet of sounds; null when it is not stored so. Throws when they are damaged.
std::shared_ptr<const MappedBytes> Map(std::string_view path);

/// The paths of all resources stored with that extension (".xml"; ".theme.xml" for those), in order.
std::vector<std::string> List(std::string_view extension);

/// Frees the resources that nothing else holds. Templates stay, so a reference to one's root is always good.
void ReleaseUnused();

template <class T>
std::shared_ptr<T> Find(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Find(path, typeid(T)));
}

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    auto asset = Find<T>(path);
    if (!asset) {
        ReportMissingAsset(path);
    }
    return asset;
}

/// Everything of that type in a folder and below, in order.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    return CastAssets<T>(LoadAll(folder, typeid(T)));
}

} // namespace drevan::Resources
