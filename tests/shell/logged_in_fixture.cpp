/*
 * Brings the hub to its state after a login by making the real calls against the sandbox server
 * and stepping the engine until they have answered. LogIn builds on Authenticate, then loads the
 * tutorial progress, the manifest and the master data in turn before Refresh applies the player
 * data. The waits all end up in StepUntil, so an answer that never comes turns into a Fault.
 */
#include "shell/logged_in_fixture.h"

#include "api/addresses.h"
#include "api/login/login.h"
#include "data/save/local_saved_objects.h"
#include "engine/archives/archive_cache.h"
#include "shell/shared_objects.h"
#include "title/tutorial/tutorial_manager.h"
#include "units/player/player_data_call.h"

namespace drevan {
namespace {

// The flag is set once the routine has run to its end, so a routine that throws leaves it false.
// It is shared because the routine may outlive a Run that gave up waiting.
Routine RunAndTell(Routine routine, std::shared_ptr<bool> isOver) {
    co_await std::move(routine);
    *isOver = true;
}

} // namespace

LoggedInFixture::LoggedInFixture() {
    // The tests of one process share the cache.
    ArchiveCache::Clear();
    SharedObjects::Create().RebootInitialize();
    QvApi::Initialize();
    QvApi::SetBaseUrl(server.url());
}

void LoggedInFixture::Authenticate(const std::string& kind) {
    const auto account = server.PrepareAccount(kind);
    LocalSavedObjects::SaveUserIdAndUuid(account.userId, account.uuid, account.name);
    const auto isIn = std::make_shared<bool>(false);
    // A refused login leaves the flag false, and the wait below then ends in the Fault.
    QvApi::Boot_Login([isIn](BootLoginResultCode result, const auto&) { *isIn = result == BootLoginResultCode::Ok; });
    StepUntil([isIn] { return *isIn; });
    Hub().FixedAssetBundleURL();
}

void LoggedInFixture::LogIn(const std::string& kind) {
    Authenticate(kind);
    const Ref<TutorialManager> tutorial = Hub().tutorialManager;
    tutorial->GetTutorialProgress([tutorial] { tutorial->IsGashaEnd = true; });
    StepUntil([tutorial] { return tutorial->IsGashaEnd; });
    // Archives that were not downloaded beforehand are fetched as they are needed.
    Run(Hub().DownloadManifest(false));
    Run(Hub().LoadAndInitializeMasterData());
    Refresh();
    server.Command("log clear");
}

void LoggedInFixture::Refresh() {
    Hub().ApplyGetPlayerData(*Await(QvApi::Call_login_home));
}

void LoggedInFixture::StepUntil(const Callback<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        // The condition is tested before each step: one that already holds costs no frame, and one
        // that never holds gets 3'000 steps.
        if (frame == 3'000) {
            throw Fault("the wait has run out");
        }
        engine.Step();
    }
}

void LoggedInFixture::Run(Routine routine) {
    const auto isOver = std::make_shared<bool>(false);
    Hub().StartRoutine(RunAndTell(std::move(routine), isOver));
    StepUntil([isOver] { return *isOver; });
}

} // namespace drevan
