#include "assets/asset_server_fixture.h"
#include "battle/motion/motion_script_loader.h"
#include "shell/shared_objects.h"

namespace drevan {
namespace {

using PackedContent = AssetServerFixture;

TEST_F(PackedContent, DownloadsWholeAndEveryAssetDecodes) {
    sandbox.emplace(folder.path());
    AssetBundleManager::SetSourceAssetBundleURL(sandbox->url() + "assets");
    Run(Hub().DownloadManifest(false));
    ASSERT_EQ(Hub().manifestDownloadResult, SharedObjects::ManifestDownloadResult::Success);
    ASSERT_GT(downloads().ListupFullDownloadAssetBundle(true), 0);
    Run(Hub().DownloadAssetBundleFull());
    EXPECT_TRUE(Hub().isDownloadAssetBundle);

    Server("down");
    for (const std::string& name : AssetBundleManager::AssetBundleManifestObject()->GetAllAssetBundles()) {
        const auto operation = AssetBundleManager::LoadAssetAsync<Asset>(name);
        const ArchiveLease lease(operation);
        EXPECT_EQ(Finish(operation)->GetError(), "") << name;
    }
    Run(Hub().motionScriptLoader->LoadAsset());
    EXPECT_FALSE(Hub().motionScriptLoader->motionScriptDic().empty());
}

} // namespace
} // namespace drevan
