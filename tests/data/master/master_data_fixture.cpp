// Here and not beside its header, because all that is in tests/support is linked into programs without the game too.
#include "support/master_data_fixture.h"

#include "assets/archive/asset_bundle_manager.h"
#include "assets/archive/manifest.h"
#include "data/save/save_data.h"
#include "engine/archives/archive_cache.h"
#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/storage/paths.h"
#include "shell/shared_objects_guides.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_startup.h"
#include "title/tutorial/tutorial_manager.h"

namespace drevan {

// Alternates polling the routine with stepping the engine until Poll returns false. A routine that
// finishes on its first poll costs no frame, and one still running after 600 steps throws, so a
// stuck load fails instead of hanging the test.
void RunToEnd(Engine& engine, Routine routine) {
    constexpr int kMostFrames = 600;
    for (int frame = 0; routine.Poll(); ++frame) {
        if (frame == kMostFrames) {
            throw std::runtime_error("the routine does not end");
        }
        engine.Step();
    }
}

// Links each packed archive into the cache under the hash from the manifest, then installs that
// manifest for the saved language. Archives are linked rather than copied.
void CachePackedArchives() {
    const std::filesystem::path content = BuildInfo::PackedContentDirectory();
    const auto manifest = FromJson<AssetBundleManifestEx>(ReadFile(content / "tables/assetlist.json"));
    ArchiveCache::IsReady();
    for (const ABData& archive : manifest.m_ABData) {
        // The error_code overload does not throw, so a link left by an earlier call is simply
        // kept.
        std::error_code alreadyThere;
        std::filesystem::create_symlink(content / "archives" / (archive.m_ABName + ".zip"),
                                        Paths::Cache() / "archives" / archive.GetHash().text(), alreadyThere);
    }
    StartupHubPart::Create();
    AssetBundleManager::SetAssetBundleManifestObject(
        AssetBundleManifestExManager::Create(manifest, int(SaveData::Get().Language())));
}

// Links the archives first, because the load reads its tables from them.
void LoadPackedMasterData(Engine& engine) {
    CachePackedArchives();
    // The player is past the tutorial.
    GuideHub().tutorialManager->SetTutorialID(7);
    GuideHub().tutorialManager->IsGashaEnd = true;
    RunToEnd(engine, MasterDataHub().LoadAndInitializeMasterData());
}

} // namespace drevan
