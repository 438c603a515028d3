/*
 * Packs a few source files with the packer program, serves the result from a sandbox process and
 * steps the engine against it. Serve writes, packs, starts the sandbox and reads the manifest in
 * that order, because each step needs what the one before it left behind. All waiting goes through
 * StepUntil, so a test waits in engine frames and a stuck wait ends in an exception.
 */
#include "assets/asset_server_fixture.h"

#include "engine/archives/archive_cache.h"
#include "engine/archives/missing_assets.h"
#include "engine/core/build_info.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"
#include "shell/shared_objects_downloads.h"
#include "shell/shared_objects_startup.h"

namespace drevan {

AssetServerFixture::AssetServerFixture() {
    ArchiveCache::Clear();
    ListenForMissingAssets([this](std::string_view name) { missing.emplace_back(name); });
    StartupHubPart::Create();
}

AssetServerFixture::~AssetServerFixture() {
    // The listener captures this fixture and appends to its `missing` list, so it must be gone
    // before that list is destroyed.
    ListenForMissingAssets(nullptr);
}

void AssetServerFixture::Serve(const Files& files) {
    for (const auto& [path, text] : files) {
        WriteFileAtomic(folder.path() / "content" / path, text);
    }
    const std::string command =
        fmt::format("'{0}/drevan-pack' --content '{1}/content' --out '{1}/out' --cache '{1}/cache' >/dev/null",
                    BuildInfo::ProgramDirectory().string(), folder.path().string());
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("the test's content cannot be packed");
    }
    // A second Serve ends the earlier sandbox first, as emplace destroys the held value before it
    // builds the new one.
    sandbox.emplace(folder.path() / "server", 1, folder.path() / "out");
    AssetBundleManager::SetSourceAssetBundleURL(sandbox->url() + "assets");
    ASSERT_EQ(FetchManifest(), "");
}

void AssetServerFixture::Server(const std::string& command) {
    sandbox->Command(command);
    if (command == "resume" || command == "mend") {
        // The held transfers outlasted the client's patience long ago; the answers now take a moment to come.
        Http::AwaitAgain();
    }
}

std::string AssetServerFixture::FetchManifest() {
    return Finish(AssetBundleManager::Initialize())->GetError();
}

void AssetServerFixture::StepUntil(Callback<bool()> condition, int frames) {
    // The condition is checked before each step, so one that already holds costs no frame. With
    // frames = 5 there are five steps and six checks before the throw.
    for (; !condition(); --frames) {
        if (frames == 0) {
            throw std::runtime_error("the wait ran out");
        }
        engine.Step();
    }
}

void AssetServerFixture::Run(Routine routine) {
    const RoutineHandle handle = StartFreeRoutine(std::move(routine));
    StepUntil([&] { return !handle.running(); });
}

AssetBundleManager::OperationPtr AssetServerFixture::Finish(AssetBundleManager::OperationPtr operation) {
    StepUntil([&] { return operation->IsDone(); });
    return operation;
}

AssetBundleLoadManager& AssetServerFixture::downloads() {
    return *DownloadHub().abLoadManager;
}

std::string AssetServerFixture::Picture(const std::string& options, int width) {
    return fmt::format("<!-- pack: {} -->\n<svg width='{}' height='2'/>", options, width);
}

} // namespace drevan
