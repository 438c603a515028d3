#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/asset.h"

namespace drevan {

class AssetDecoder;
class MappedBytes;
class ZipReader;

/// Those of the assets that are a `T`.
template <class T>
std::vector<std::shared_ptr<T>> CastAssets(const std::vector<std::shared_ptr<Asset>>& assets) {
    std::vector<std::shared_ptr<T>> matches;
    for (const auto& asset : assets) {
        if (auto match = std::dynamic_pointer_cast<T>(asset)) {
            matches.push_back(std::move(match));
        }
    }
    return matches;
}

/// An open zip file of named assets. Dropping it closes it; the assets taken from it live on. Main thread only.
///
/// Asset names have no extension and ignore case. While an asset is in use, asking again gives the same object.
/// An absent name gives null, and damaged data throws. The forms that take a `std::type_index` try for that type but
/// may answer with another; the templates then give null.
class Archive {
public:
    /// Null when the data is not an archive.
    static std::shared_ptr<Archive> Open(const std::filesystem::path& file);
    static std::shared_ptr<Archive> FromBytes(std::string bytes);

    explicit Archive(std::unique_ptr<ZipReader> zip);
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    /// As the manifest knows it; empty for the built-in resources.
    const std::string& name() const { return _name; }
    bool Contains(std::string_view name) const;
    /// The names of the assets whose file name ends so, in order. The first of all is the main asset's.
    std::vector<std::string> List(std::string_view ending = {}) const;
    /// Whether the main asset is a scene.
    bool isSceneArchive() const;

    std::shared_ptr<Asset> Load(std::string_view name, std::type_index type);
    std::shared_ptr<Asset> LoadMain(std::type_index type);
    std::vector<std::shared_ptr<Asset>> LoadAll(std::type_index type, std::string_view folder = {});
    std::shared_ptr<Asset> Resolve(std::string_view name, std::type_index type);
    /// The bytes of a file stored uncompressed in an archive opened from a file, where they lie in it (see
    /// `ZipReader::MapStored`); null for any other. Throws when they are damaged.
    std::shared_ptr<const MappedBytes> Map(std::string_view name) const;

    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(Load(name, typeid(T)));
    }
    template <class T>
    std::shared_ptr<T> LoadMain() {
        return std::dynamic_pointer_cast<T>(LoadMain(typeid(T)));
    }
    /// The main asset first, then by name.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll() {
        return CastAssets<T>(LoadAll(typeid(T)));
    }
    /// Looks here, then in the open archives that this one needs, then among the built-in resources.
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view name) {
        return std::dynamic_pointer_cast<T>(Resolve(name, typeid(T)));
    }

private:
    /// One way in which an entry was read.
    struct Reading {
        std::weak_ptr<Asset> asset;
        bool underWay = false;
    };

    struct Entry {
        std::string name;
        std::string extension;
        std::map<const AssetDecoder*, Reading> readings;
    };

    std::shared_ptr<Asset> Take(size_t index, std::type_index type);
    std::shared_ptr<Asset> Decode(size_t index, const AssetDecoder& decoder, std::type_index type);

    std::unique_ptr<ZipReader> _zip;
    std::string _name;
    std::vector<std::string> _needs;
    std::vector<Entry> _entries;
    std::map<std::string, size_t> _indexByLowerName;
};

} // namespace drevan
