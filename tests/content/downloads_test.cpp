/*
 * Downloads the full packed content from a sandbox server, then takes the server down and loads
 * each archive named in the manifest, so a missing or undecodable one is reported by name.
 */
#include "assets/asset_server_fixture.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_downloads.h"
#include "units/motion/motion_script_loader.h"

namespace drevan {
namespace {

using PackedContent = AssetServerFixture;

TEST_F(PackedContent, DownloadsWholeAndEveryAssetDecodes) {
    sandbox.emplace(folder.path());
    AssetBundleManager::SetSourceAssetBundleURL(sandbox->url() + "assets");
    Run(DownloadHub().DownloadManifest(false));
    ASSERT_EQ(DownloadHub().manifestDownloadResult, DownloadHubPart::ManifestDownloadResult::Success);
    // With nothing listed for download, the steps below would prove nothing.
    ASSERT_GT(downloads().ListupFullDownloadAssetBundle(true), 0);
    Run(DownloadHub().DownloadAssetBundleFull());
    EXPECT_TRUE(DownloadHub().isDownloadAssetBundle);

    // From here on, a load cannot be rescued by fetching the archive again.
    Server("down");
    for (const std::string& name : AssetBundleManager::AssetBundleManifestObject()->GetAllAssetBundles()) {
        const auto operation = AssetBundleManager::LoadAssetAsync<Asset>(name);
        const ArchiveLease lease(operation);
        EXPECT_EQ(Finish(operation)->GetError(), "") << name;
    }
    Run(BattleDataHub().motionScriptLoader->LoadAsset());
    EXPECT_FALSE(BattleDataHub().motionScriptLoader->motionScriptDic().empty());
}

} // namespace
} // namespace drevan
