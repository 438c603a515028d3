/*
 * Remembers which version of each archive was downloaded, so that a later run can tell what
 * differs from the manifest. Load fills a map from the stored text, IsChange compares an archive
 * with it, and SaveCache updates it and goes through Save, which holds most writes back. The map
 * is keyed by hashed archive name, while Find and IsChange start from the plain one.
 */
#include "assets/archive/cache_list.h"

#include "api/time/time_manager.h"
#include "data/text/texts.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"

namespace drevan {
namespace {

constexpr auto AB_DL_CACHE = "CacheList";

} // namespace

std::string AssetBundleCache::Line() const {
    return fmt::format("{}\t{}\t{}\n", abName, hash, utc);
}

std::string AssetBundleCacheManager::CacheKey() {
    return LocalHash::ComputeHash(AB_DL_CACHE);
}

AssetBundleCacheManager AssetBundleCacheManager::Load() {
    AssetBundleCacheManager list;
    for (const std::string& line : Split(ReplaceAll(Preferences::GetString(CacheKey()), "\r", ""), '\n')) {
        const std::vector<std::string> fields = Split(line, '\t');
        // An empty line ends up here too, so an empty preference gives an empty list.
        if (fields.size() < 3) {
            continue;
        }
        const std::optional<int> utc = ParseInt(fields[2]);
        // One unreadable number drops the entries already read as well, and every archive then
        // counts as changed.
        if (!utc) {
            return {};
        }
        // The hash is parsed and printed again to have the form that IsUpdate compares with. For a
        // repeated name the first line wins.
        list._assetCache.emplace(fields[0], AssetBundleCache{fields[0], ContentHash::Parse(fields[1]).text(), *utc});
    }
    return list;
}

const AssetBundleCache* AssetBundleCacheManager::Find(const std::string& abName) const {
    const auto found = _assetCache.find(LocalHash::ComputeHash(abName));
    return found == _assetCache.end() ? nullptr : &found->second;
}

bool AssetBundleCacheManager::IsChange(const ABData& abd) const {
    const AssetBundleCache* entry = Find(abd.m_ABName);
    return !entry || entry->IsUpdate(abd);
}

void AssetBundleCacheManager::SaveCache(const ABData& assetData) {
    if (!assetData.IsValidHash() || !IsChange(assetData)) {
        return;
    }
    const AssetBundleCache fresh{assetData.ComputeHashName(), "", TimeManager::GetNowUtcTime()};
    // An entry that exists keeps its utc and takes only the new hash.
    _assetCache.try_emplace(fresh.abName, fresh).first->second.hash = assetData.GetHash().text();
    Save(false);
}

void AssetBundleCacheManager::Save(bool isForceSave) {
    if (!isForceSave) {
        // Changes one to four stay in memory and the fifth writes them all. A forced save leaves
        // the counter as it is.
        if (++_trySaveCount < REQUIRE_SAVE_COUNT) {
            return;
        }
        _trySaveCount = 0;
    }
    try {
        Preferences::SetString(CacheKey(), CreateCacheText());
    } catch (const std::exception& error) {
        // At worst these archives are offered again.
        Log::Warning("the cache list was not saved: {}", error.what());
    }
}

std::string AssetBundleCacheManager::CreateCacheText() const {
    std::string text;
    for (const auto& [name, entry] : _assetCache) {
        text += entry.Line();
    }
    return text;
}

void AssetBundleCacheManager::ClearCacheList() {
    _assetCache.clear();
    Preferences::Delete(CacheKey());
}

} // namespace drevan
