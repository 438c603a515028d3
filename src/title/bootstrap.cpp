#include "title/bootstrap.h"

#include "data/run/launch_options.h"
#include "data/run/scene_names.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/core/log.h"
#include "engine/device/desktop.h"
#include "engine/scene/scene.h"
#include "engine/storage/paths.h"
#include "engine/storage/preferences.h"
#include "engine/ui/events/event_system.h"
#include "shell/permission_checker.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/dialogs/message_box.h"
#include "ui/input/custom_input_module.h"

namespace drevan {
namespace {

void CreateIfSet(Ref<SceneObject> original) {
    if (original) {
        Instantiate(original);
    }
}

/// Set once the launch has said that nothing will be kept: the refusals that follow are the ones it spoke of.
bool toldForTheRun = false;

/// One dialog at a time, however many writes the disk refuses while it is open.
void SayTheSaveIsRefused() {
    static Ref<FlexibleDialog> shown;
    if (shown || toldForTheRun) {
        return;
    }
    Guarded("the notice of a refused save", [] { shown = MessageBox{.message = Localize("SAVE_REFUSED")}.Show(); });
}

/// The launch takes no taps of its own, but its dialogs must be closed.
void TakeTaps() {
    const Ref<SceneObject> input = SceneObject::Create("EventSystem");
    input->AddComponent<EventSystem>();
    input->AddComponent<CustomInputModule>();
}

/// Without a place to keep the account the game says why and ends before the title.
void QuitSaying(const std::string& message) {
    Log::Warning("{}", message);
    TakeTaps();
    MessageBox{.message = message}.Show(Desktop::QuitFailing);
}

void QuitForTheFolder() {
    QuitSaying(Localize("SAVE_FOLDER_REFUSED", Paths::Data().string()));
}

} // namespace

SCHEMA(Bootstrap, OPTIONAL_FIELDS(_pushTemplate, _analyticsTemplate, _attributionTemplate));

void Bootstrap::OnBegin() {
    SaveData::onRefused = SayTheSaveIsRefused;
    StartRoutine(Launch());
}

Routine Bootstrap::Launch() {
    PermissionChecker::HasPermission(Bind([this] { _isPermitted = true; }), QuitForTheFolder);
    co_await Until([this] { return _isPermitted; });
    if (const auto store = Preferences::UnusableFile()) {
        QuitSaying(Localize("SAVE_STORE_REFUSED", store->string()));
        co_return;
    }
    if (const std::string& folder = LaunchOptions::Current().serverStoreRefused; !folder.empty()) {
        QuitSaying(Localize("SERVER_STORE_REFUSED", folder));
        co_return;
    }
    // What the launch found of the save and of the local server's accounts: the game goes on with what they hold,
    // and each is said once, here, the damaged copies where they lie.
    std::vector<std::string> notices;
    if (const auto store = Preferences::ReadOnlyFile()) {
        toldForTheRun = true;
        notices.push_back(Localize("SAVE_STORE_READ_ONLY", store->string()));
    }
    if (const auto copy = Preferences::DamagedCopy()) {
        notices.push_back(Localize("SAVE_STORE_DAMAGED", copy->string()));
    }
    if (const std::string& copy = LaunchOptions::Current().serverStoreDamaged; !copy.empty()) {
        notices.push_back(Localize("SERVER_STORE_DAMAGED", copy));
    }
    if (!notices.empty()) {
        TakeTaps();
    }
    for (const std::string& notice : notices) {
        _isStoreNoticeRead = false;
        MessageBox{.message = notice}.Show(Bind([this] { _isStoreNoticeRead = true; }));
        co_await Until([this] { return _isStoreNoticeRead; });
    }

    CreateIfSet(_pushTemplate);
    CreateIfSet(_analyticsTemplate);
    co_await EndOfFrame();
    CreateIfSet(_attributionTemplate);
    co_await EndOfFrame();
    Scenes::Load(SceneNames::GetSceneName(SceneNames::Title));
}

} // namespace drevan
