#pragma once

#include <gtest/gtest.h>

#include "api/game_link.h"
#include "api/login/login.h"
#include "engine/core/files.h"
#include "engine/scene/engine.h"
#include "support/sandbox_process.h"

namespace drevan {

/// Notes what the API client would have done to the screens.
struct RecordingLink : GameLink {
    Ref<SceneObject> ShowDialog(const Dialog& dialog) override;
    void PressDialogButton(SceneObject&) override { dialogs.back().onButton(); }
    void HideLoadingScreen() override {}
    void FadeOut() override { actions += "fade "; }
    void ChangeScene(const std::string&, Place to) override { actions += to == Place::Title ? "title" : "home"; }
    void Reload(Page page) override;
    void ApplyUpdateNotice(const UpdateNotice& notice) override { notices.push_back(notice); }
    void ApplyStartup(const Response_login_startup&) override {}
    Tutorial tutorial() const override { return tutorialState; }

    /// Installs one, for as long as the engine lives.
    static RecordingLink& Install();

    std::vector<Dialog> dialogs;
    std::string actions;
    std::vector<UpdateNotice> notices;
    Tutorial tutorialState;
};

/// Makes the active scene an empty one of that name.
void EnterEmptyScene(const std::string& name);

/// The API client with a sandbox of its own, and no screens.
class ApiTest : public testing::Test {
protected:
    struct Outcome {
        BootLoginResultCode result;
        std::vector<std::string> messages;
    };

    ApiTest();

    /// Stores a prepared account's ids on the device, and logs in.
    SandboxProcess::Account SignIn(const std::string& kind = "ranked");
    /// Steps until no call or sequence is under way.
    void Settle();
    /// Runs a sequence that is started with the callback given; none when it never reports.
    std::optional<Outcome> Run(const Callback<void(QvApi::BootCallback)>& start);

    TemporaryDirectory folder;
    SandboxProcess server{folder.path()};
    Engine engine;
    RecordingLink& game = RecordingLink::Install();
};

} // namespace drevan
