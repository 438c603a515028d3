#pragma once

#include <gmock/gmock.h>

#include "assets/archive/asset_bundle_load_manager.h"
#include "engine/core/files.h"
#include "engine/scene/engine.h"
#include "support/sandbox_process.h"

namespace drevan {

/// The hub, an empty cache, and a real sandbox that serves a few archives packed for the test.
class AssetServerFixture : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    AssetServerFixture();
    ~AssetServerFixture() override;

    /// Packs these sources, starts the sandbox on them and reads the manifest.
    void Serve(const Files& files);
    /// Answers the operation's error.
    std::string FetchManifest();
    /// Runs a sandbox command. After one that lets held requests go on, the next frame waits for their answers.
    void Server(const std::string& command);

    /// Steps until the condition holds, and fails the test if it never does.
    void StepUntil(Callback<bool()> condition, int frames = 600);
    void Run(Routine routine);
    AssetBundleManager::OperationPtr Finish(AssetBundleManager::OperationPtr operation);

    static AssetBundleLoadManager& downloads();
    static bool IsOpen(const std::string& archive) {
        return AssetBundleManager::GetLoadedAssetBundle(archive) != nullptr;
    }
    /// A picture of that width, for the `pack:` line given.
    static std::string Picture(const std::string& options, int width = 4);

    TemporaryDirectory folder;
    std::optional<SandboxProcess> sandbox;
    Engine engine;
    std::vector<std::string> missing;
};

} // namespace drevan
