/*
 * Supports the API tests with a recorder in place of the screens and a fixture that drives the
 * client frame by frame. Run starts a sequence, Settle steps the engine until the client rests,
 * and the outcome the callback stored is handed back; SignIn uses this to log in a prepared
 * account.
 */
#include "api/api_test.h"

#include "api/addresses.h"
#include "api/gateway.h"
#include "data/save/local_saved_objects.h"
#include "data/text/localized_strings.h"
#include "engine/scene/scene.h"

namespace drevan {

Ref<SceneObject> RecordingLink::ShowDialog(const Dialog& dialog) {
    dialogs.push_back(dialog);
    return SceneObject::Create("Dialog");
}

void RecordingLink::Reload(Page page) {
    constexpr std::array kNames = {"reload", "home top", "friend top", "pvp top", "invasion"};
    actions += kNames.at(static_cast<size_t>(page));
}

RecordingLink& RecordingLink::Install() {
    Replace(std::make_unique<RecordingLink>());
    return static_cast<RecordingLink&>(Get());
}

void EnterEmptyScene(const std::string& name) {
    Scenes::Load(name, SceneObject::CreateTemplate(name), SceneMode::Single);
    Engine::current()->Step();
}

ApiTest::ApiTest() {
    LocalizedStrings::Get().LoadLocalStringTable("en");
    QvApi::Initialize();
    QvApi::SetBaseUrl(server.url());
}

SandboxProcess::Account ApiTest::SignIn(const std::string& kind) {
    const auto account = server.PrepareAccount(kind);
    LocalSavedObjects::SaveUserIdAndUuid(account.userId, account.uuid, account.name);
    EXPECT_EQ(Run(QvApi::Boot_Login).value().result, BootLoginResultCode::Ok);
    // Dropping the login's own calls lets a test compare the server's log with its calls alone.
    server.Command("log clear");
    return account;
}

void ApiTest::Settle() {
    // A sequence rests for a frame or two between its calls.
    for (int quiet = 0, frames = 0; quiet < 4; ++frames) {
        ASSERT_LT(frames, 10'000) << "the client never comes to rest";
        engine.Step();
        // One busy frame resets the count, so only four quiet frames in a row end the loop.
        quiet = QvApi::IsStable() ? quiet + 1 : 0;
    }
}

std::optional<ApiTest::Outcome> ApiTest::Run(const Callback<void(QvApi::BootCallback)>& start) {
    // The callback shares ownership, so one that comes after Run has returned still writes to live
    // storage.
    const auto outcome = std::make_shared<std::optional<Outcome>>();
    start([outcome](BootLoginResultCode result, const std::vector<std::string>& messages) {
        EXPECT_FALSE(*outcome) << "a sequence ended twice";
        *outcome = {result, messages};
    });
    Settle();
    return *outcome;
}

} // namespace drevan
