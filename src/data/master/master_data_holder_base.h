#pragma once

#include "data/master/master_table.h"
#include "engine/core/routine.h"
#include "engine/core/schema.h"

#include <map>
#include <set>

namespace drevan {

class TextAsset;

/// Base of the holders of master tables: keeps the containers of the archive "table" and decodes them into records.
/// A damaged container, or JSON that does not suit its record, throws.
class MasterDataHolderBase {
public:
    /// For tests: while one lives, a member that its record lacks is an error, and the tables read are noted.
    struct Audit {
        Audit();
        Audit(const Audit&) = delete;
        Audit& operator=(const Audit&) = delete;
        ~Audit();

        std::set<std::string> tablesRead;
    };

    virtual ~MasterDataHolderBase() = default;

    /// Fills the cache afresh with every table of the archive; with none when it cannot be had.
    Routine LoadMasterTableAll();
    /// The first of equal names wins.
    void AddCacheMasterData(const std::vector<std::shared_ptr<TextAsset>>& textAssets);
    bool IsCached(const std::string& assetName) const { return cachedMasterDataList.contains(assetName); }
    void ClearCache() { cachedMasterDataList.clear(); }

    /// None when the table is not in the cache. `autoRelease` takes it out.
    template <class T>
    std::optional<std::vector<T>> LoadMasterTableFromCache(const std::string& assetName, bool autoRelease = true) {
        if (!IsCached(assetName)) {
            return std::nullopt;
        }
        return DecodeRows<T>(*Take(assetName, autoRelease));
    }

    /// The same for a table whose records are groups of rows.
    template <class T>
    std::optional<std::vector<T>> LoadPackedMasterTableFromCache(const std::string& assetName,
                                                                 bool autoRelease = true) {
        if (!IsCached(assetName)) {
            return std::nullopt;
        }
        return DecodeRows<T>(*Take(assetName, autoRelease), kPacked);
    }

    /// For a table without which the game cannot run: a missing one throws.
    template <class T>
    std::vector<T> RequireMasterTableFromCache(const std::string& assetName) {
        return DecodeRows<T>(*Take(assetName, true));
    }

    /// Replaces the rows of `table` with the cached ones; a missing table leaves it as it is.
    template <class T>
    void LoadFromCache(MasterTable<T>& table, const std::string& assetName) {
        if (auto records = LoadMasterTableFromCache<T>(assetName)) {
            table.Assign(std::move(*records));
        }
    }

    /// A table that is one object. A missing one throws.
    template <class T>
    T LoadTableFromCache(const std::string& assetName, bool autoRelease = true) {
        T value;
        Decode(*Take(assetName, autoRelease), T::StaticSchema(), &value);
        return value;
    }

    /// Fetches one table by itself, past the cache. A missing one throws.
    template <class T>
    static Routine LoadMaterTable(std::string assetName, Callback<void(std::vector<T>)> callback) {
        return Fetch(std::move(assetName), [callback](const TextAsset& asset) { callback(DecodeRows<T>(asset)); });
    }

    /// The same for a table whose records are groups of rows.
    template <class T>
    static Routine LoadPackedMasterTable(std::string assetName, Callback<void(std::vector<T>)> callback) {
        return Fetch(std::move(assetName),
                     [callback](const TextAsset& asset) { callback(DecodeRows<T>(asset, kPacked)); });
    }

    /// The same, into a table of this holder.
    template <class T>
    static Routine LoadMaterTable(std::string assetName, MasterTable<T>& table) {
        return LoadMaterTable<T>(std::move(assetName),
                                 [&table](std::vector<T> records) { table.Assign(std::move(records)); });
    }

private:
    /// The two wrappers of a table's list read alike; the name tells what went wrong in an error.
    static constexpr std::string_view kPlain = "MasterSerialization", kPacked = "GenericSerialization";

    template <class T>
    static std::vector<T> DecodeRows(const TextAsset& asset, std::string_view wrapper = kPlain) {
        std::vector<T> records;
        DecodeList(asset, wrapper, TypeOf<std::vector<T>>(), &records);
        return records;
    }

    std::shared_ptr<TextAsset> Take(const std::string& assetName, bool autoRelease);
    static Routine Fetch(std::string assetName, Callback<void(const TextAsset&)> decode);
    static void DecodeList(const TextAsset& asset, std::string_view wrapper, const Type& listType, void* list);
    static void Decode(const TextAsset& asset, const Schema& schema, void* record);

    std::map<std::string, std::shared_ptr<TextAsset>> cachedMasterDataList;
};

} // namespace drevan
