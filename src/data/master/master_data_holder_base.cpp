/*
 * Fills a cache of undecoded tables from the archive and turns one into records on demand. Cached
 * tables come through Take and single ones through Fetch, but both end in Decode, which undoes the
 * text encoding, reads the JSON by schema and puts the table's name into a JSON error. The load is
 * a coroutine, so the cache is filled only once it has run to its end.
 */
#include "data/master/master_data_holder_base.h"

#include "data/codec/obfuscated_text.h"
#include "data/master/master_table_archive.h"
#include "engine/archives/text_asset.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace drevan {
namespace {

// The living audit, or null. Decode is static and has no holder to ask, so it looks here; there is
// room for one at a time.
MasterDataHolderBase::Audit* activeAudit = nullptr;

[[noreturn]] void ThrowMissing(const std::string& assetName) {
    throw std::out_of_range("the master table " + assetName + " is missing");
}

} // namespace

MasterDataHolderBase::Audit::Audit() {
    activeAudit = this;
}

MasterDataHolderBase::Audit::~Audit() {
    activeAudit = nullptr;
}

Routine MasterDataHolderBase::LoadMasterTableAll() {
    // Needed before the refill: emplace keeps an entry that is already there, so old tables would
    // win over new ones.
    ClearCache();
    std::vector<std::shared_ptr<TextAsset>> tables;
    if (MasterTableArchive* const archive = MasterTableArchive::Get()) {
        co_await archive->FetchAll([&tables](std::vector<std::shared_ptr<TextAsset>> all) { tables = std::move(all); });
    }
    AddCacheMasterData(tables);
}

Routine MasterDataHolderBase::Fetch(std::string assetName, Callback<void(const TextAsset&)> decode) {
    std::shared_ptr<TextAsset> asset;
    if (MasterTableArchive* const archive = MasterTableArchive::Get()) {
        co_await archive->Fetch(assetName, [&asset](std::shared_ptr<TextAsset> table) { asset = std::move(table); });
    }
    if (!asset) {
        ThrowMissing(assetName);
    }
    decode(*asset);
}

void MasterDataHolderBase::AddCacheMasterData(const std::vector<std::shared_ptr<TextAsset>>& textAssets) {
    for (const auto& asset : textAssets) {
        cachedMasterDataList.emplace(asset->assetName(), asset);
    }
}

std::shared_ptr<TextAsset> MasterDataHolderBase::Take(const std::string& assetName, bool autoRelease) {
    const auto found = cachedMasterDataList.find(assetName);
    if (found == cachedMasterDataList.end()) {
        ThrowMissing(assetName);
    }
    // Extracting removes the entry, so a second take of that name throws; the returned pointer
    // keeps the table alive while it is decoded.
    return autoRelease ? cachedMasterDataList.extract(found).mapped() : found->second;
}

void MasterDataHolderBase::DecodeList(const TextAsset& asset, std::string_view wrapper, const Type& listType,
                                      void* list) {
    // A table is {"ms": [rows]}: a record whose one member is the list.
    const Schema schema({.name = wrapper}, {{.fields = {{"ms", &listType, 0, false}}}});
    Decode(asset, schema, list);
}

void MasterDataHolderBase::Decode(const TextAsset& asset, const Schema& schema, void* record) {
    if (activeAudit) {
        // Noted before decoding, so a table that fails to decode is noted too.
        activeAudit->tablesRead.insert(asset.assetName());
    }
    try {
        ReadJson(ObfuscatedText::Decode(asset.bytes), schema, record, {.strict = activeAudit != nullptr});
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", asset.assetName(), error.what()));
    }
}

} // namespace drevan
