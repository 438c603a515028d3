/*
 * Gives the API client its hold on the screens by passing GameLink calls on to the dialogs, the
 * cover, the navigators and the shared hubs. It keeps no state of its own. Several methods first
 * test whether those objects exist, and otherwise do nothing or return an empty answer.
 */
#include "api/boot_info.h"
#include "api/game_link.h"
#include "api/login/gdpr_manager.h"
#include "engine/scene/scene_object.h"
#include "invasion/scene/invasion_navigator.h"
#include "pvp/pvp_pages.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_guides.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_notices.h"
#include "shell/shared_objects_scenes.h"
#include "title/tutorial/tutorial_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transition_manager.h"

namespace drevan {
namespace {

/// What the API client does to the game's screens: its dialogs, the loading cover, the scenes and pages that it
/// opens afresh, the notices that it brings, and the tutorial that it asks after.
class ScreensLink final : public GameLink {
public:
    Ref<SceneObject> ShowDialog(const Dialog& dialog) override;
    void PressDialogButton(SceneObject& dialog) override;
    void HideLoadingScreen() override;
    void FadeOut() override;
    void ChangeScene(const std::string& from, Place to) override;
    void Reload(Page page) override;
    void ApplyUpdateNotice(const UpdateNotice& notice) override;
    void ApplyStartup(const Response_login_startup& response) override;
    Tutorial tutorial() const override;
};

// The class is local to this file, so this object with its factory is the one way by which
// GameLink gets to it.
const GameLink::Maker screens{[]() -> std::unique_ptr<GameLink> { return std::make_unique<ScreensLink>(); }};

Ref<SceneObject> ScreensLink::ShowDialog(const Dialog& dialog) {
    const auto window = DialogManager::CreateDialog(DialogSizeType::M);
    if (!window) {
        return nullptr;
    }
    window->SetSize(dialog.tall ? DialogSizeType::M : DialogSizeType::S);
    window->SetTextAnchor(TextAlign::Center);
    // Copies the dialog, because a button may be pressed after the caller's reference has gone.
    // Only Yes runs onRightButton; any other value runs onButton.
    const auto onClick = [dialog](int button) {
        (button == ClickType::Yes ? dialog.onRightButton : dialog.onButton)();
    };
    // An empty rightButton asks for a dialog with the single button.
    if (dialog.rightButton.empty()) {
        window->CreateCloseDialog(dialog.title, dialog.message, dialog.button, onClick);
    } else {
        window->CreateYesNoDialog(dialog.title, dialog.message, dialog.button, dialog.rightButton, onClick);
    }
    return window->object();
}

// Runs the dialog's own close handler, so the object must carry a FlexibleDialog.
void ScreensLink::PressDialogButton(SceneObject& dialog) {
    dialog.GetComponent<FlexibleDialog>()->onClickClose();
}

void ScreensLink::HideLoadingScreen() {
    // Existing may give nothing, and then there is no cover to clear.
    if (const auto cover = TransitionManager::Existing()) {
        cover->ChangeBgEnabled(false);
        cover->ChangeLoadingEnabled(false);
    }
}

void ScreensLink::FadeOut() {
    if (const auto cover = TransitionManager::Existing()) {
        cover->FadeOut(0);
    }
}

void ScreensLink::ChangeScene(const std::string& from, Place to) {
    SceneHub().OnChangeScene(from, to == Place::Title ? SceneNames::Title : SceneNames::Home);
}

void ScreensLink::Reload(Page page) {
    // The whole home is reloaded without a page navigator, and the switch below has no case for
    // it. The other pages need the navigator to exist.
    if (page == Page::WholeHome) {
        HomeHub().ReloadHome();
    }
    if (!PageNavigator::IsExist()) {
        return;
    }
    switch (page) {
    case Page::HomeTop: PageFooter::ButtonCallbackStart(TopSceneMode::HomeTop); break;
    case Page::FriendTop: PageFooter::ButtonCallbackStart(TopSceneMode::FriendTop); break;
    case Page::PvpTop: PvPPages::Reload_PvpTop(); break;
    case Page::Invasion: InvasionNavigator::Instance().TransitToInvasion(true); break;
    default: break;
    }
}

void ScreensLink::ApplyUpdateNotice(const UpdateNotice& notice) {
    if (HubExists()) {
        // The hub gets its own copy, independent of the caller's reference.
        NoticeHub().UpdateNotice(std::make_shared<UpdateNotice>(notice));
    }
}

void ScreensLink::ApplyStartup(const Response_login_startup& response) {
    BootInfo::Get().gdprManager = GDPRManager::Create(response);
    NoticeHub().ApplyNotification(response);
}

GameLink::Tutorial ScreensLink::tutorial() const {
    if (!HubExists()) {
        return {};
    }
    const TutorialManager& manager = *GuideHub().tutorialManager;
    // Given by position, so the order must follow that of Tutorial.
    return {manager.isTutorialUser(), manager.isTutorialPlay(), manager.getPlayTutorialID(),
            manager.tutorialActiveGashaPlay};
}

} // namespace
} // namespace drevan
