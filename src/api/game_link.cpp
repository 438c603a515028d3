#include "api/game_link.h"

#include "api/boot_info.h"
#include "engine/core/service.h"
#include "engine/scene/scene_object.h"
#include "home/footer/home_footer_manager.h"
#include "home/home_scene.h"
#include "pvp/pvp_data_info.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_guides.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_notices.h"
#include "shell/shared_objects_scenes.h"
#include "shell/web/gdpr_manager.h"
#include "title/tutorial/tutorial_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/transition_manager.h"

namespace drevan {
namespace {

struct CurrentLink : Service {
    std::unique_ptr<GameLink> link = std::make_unique<GameLink>();
};

} // namespace

GameLink& GameLink::Get() {
    return *GetService<CurrentLink>().link;
}

void GameLink::Replace(std::unique_ptr<GameLink> link) {
    GetService<CurrentLink>().link = std::move(link);
}

Ref<SceneObject> GameLink::ShowDialog(const Dialog& dialog) {
    const auto window = DialogManager::CreateDialog(DialogSizeType::M);
    if (!window) {
        return nullptr;
    }
    window->SetSize(dialog.tall ? DialogSizeType::M : DialogSizeType::S);
    window->SetTextAnchor(TextAlign::Center);
    const auto onClick = [dialog](int button) {
        (button == ClickType::Yes ? dialog.onRightButton : dialog.onButton)();
    };
    if (dialog.rightButton.empty()) {
        window->CreateCloseDialog(dialog.title, dialog.message, dialog.button, onClick);
    } else {
        window->CreateYesNoDialog(dialog.title, dialog.message, dialog.button, dialog.rightButton, onClick);
    }
    return window->object();
}

void GameLink::PressDialogButton(SceneObject& dialog) {
    dialog.GetComponent<FlexibleDialog>()->onClickClose();
}

void GameLink::HideLoadingScreen() {
    if (const auto cover = TransitionManager::Existing()) {
        cover->ChangeBgEnabled(false);
        cover->ChangeLoadingEnabled(false);
    }
}

void GameLink::FadeOut() {
    if (const auto cover = TransitionManager::Existing()) {
        cover->FadeOut(0);
    }
}

void GameLink::ChangeScene(const std::string& from, Place to) {
    SceneHub().OnChangeScene(from, to == Place::Title ? SceneNames::Title : SceneNames::Home);
}

void GameLink::Reload(Page page) {
    if (page == Page::WholeHome) {
        HomeHub().ReloadHome();
    }
    if (!HomeScene::IsExist()) {
        return;
    }
    switch (page) {
    case Page::HomeTop: HomeFooterManager::ButtonCallbackStart(TopSceneMode::HomeTop); break;
    case Page::FriendTop: HomeFooterManager::ButtonCallbackStart(TopSceneMode::FriendTop); break;
    case Page::PvpTop:
        PvP().isRequestPvPTop = true;
        HomeScene::Instance().ChangeQuestMode(QuestMode::PvP, true);
        break;
    case Page::Invasion: HomeScene::Instance().TransitToInvasion(true); break;
    default: break;
    }
}

void GameLink::ApplyUpdateNotice(const UpdateNotice& notice) {
    if (HubExists()) {
        NoticeHub().UpdateNotice(std::make_shared<UpdateNotice>(notice));
    }
}

void GameLink::ApplyStartup(const Response_login_startup& response) {
    BootInfo::Get().gdprManager = GDPRManager::Create(response);
    NoticeHub().ApplyNotification(response);
}

GameLink::Tutorial GameLink::tutorial() const {
    if (!HubExists()) {
        return {};
    }
    const TutorialManager& manager = *GuideHub().tutorialManager;
    return {manager.isTutorialUser(), manager.isTutorialPlay(), manager.getPlayTutorialID(),
            manager.tutorialActiveGashaPlay};
}

} // namespace drevan
