/*
 * Gives the master table code access to the table archive without its knowing the asset bundle
 * manager. Both fetches start a request, wait for it and answer through the callback, which is
 * also called when there is no request, with an empty list or null.
 */
#include "assets/archive/asset_bundle_manager.h"
#include "data/master/master_table_archive.h"
#include "engine/archives/text_asset.h"

namespace drevan {
namespace {

/// The holders of master tables fetch the archive "table" as every other archive is fetched.
class TableArchiveLink final : public MasterTableArchive {
public:
    Routine FetchAll(Callback<void(std::vector<std::shared_ptr<TextAsset>>)> loaded) override {
        const auto request = AssetBundleManager::LoadAssetAsync<TextAsset>(AssetBundleNames::TableABN);
        const ArchiveLease lease(request);
        if (!request) {
            loaded({});
            co_return;
        }
        co_await request;
        loaded(request->GetAllAssets<TextAsset>());
    }

    Routine Fetch(std::string assetName, Callback<void(std::shared_ptr<TextAsset>)> loaded) override {
        const auto request = AssetBundleManager::LoadAssetAsync<TextAsset>(AssetBundleNames::TableABN, assetName);
        // The lease is a local of the coroutine, so it lasts through the wait and the callback.
        const ArchiveLease lease(request);
        if (request) {
            co_await request;
        }
        loaded(request ? request->GetAsset<TextAsset>() : nullptr);
    }
};

// Passes the factory over during static initialisation; no other code here refers to this object.
const MasterTableArchive::Maker tables{
    []() -> std::unique_ptr<MasterTableArchive> { return std::make_unique<TableArchiveLink>(); }};

} // namespace
} // namespace drevan
