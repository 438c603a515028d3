#pragma once

#include <map>
#include <string>

#include "assets/archive/manifest.h"

namespace drevan {

/// One archive that has been downloaded.
struct AssetBundleCache {
    /// Hashed.
    std::string abName;
    std::string hash;
    /// When it was first recorded; it decides nothing.
    int utc = 0;

    bool IsUpdate(const ABData& abd) const { return hash != abd.GetHash().text(); }
    std::string Line() const;
};

/// The client's own list of the archive versions it has downloaded, kept as one preference.
class AssetBundleCacheManager {
public:
    static constexpr int REQUIRE_SAVE_COUNT = 5;

    /// A stored list that cannot be read gives an empty one.
    static AssetBundleCacheManager Load();
    static std::string CacheKey();

    /// By plain name; null when there is no entry.
    const AssetBundleCache* Find(const std::string& abName) const;
    /// Whether this version has yet to be downloaded.
    bool IsChange(const ABData& abd) const;

    /// Records a downloaded archive.
    void SaveCache(const ABData& assetData);
    /// Unless forced, only every fifth call writes.
    void Save(bool isForceSave);
    std::string CreateCacheText() const;
    void ClearCacheList();

private:
    int _trySaveCount = 0;
    std::map<std::string, AssetBundleCache> _assetCache;
};

} // namespace drevan
