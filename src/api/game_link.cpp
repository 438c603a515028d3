#include "api/game_link.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects.h"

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
    // TODO(dialogs): DialogManager::CreateDialog(M), then size S unless `tall`, text anchored in the middle centre, and
    // CreateCloseDialog(title, message, button, onButton, false, true), or the two-button form with a `rightButton`.
    Log::Warning("{} {}", dialog.title, dialog.message);
    return nullptr;
}

void GameLink::PressDialogButton(SceneObject& dialog) {
    // TODO(dialogs): press the FlexibleDialog's close button.
}

void GameLink::HideLoadingScreen() {
    // TODO(transitions): TransitionManager::ChangeBgEnabled(false) and ChangeLoadingEnabled(false)
}

void GameLink::FadeOut() {
    // TODO(transitions): TransitionManager::StartTransition(Fade, Out, 0, none)
}

void GameLink::ChangeScene(const std::string& from, Place to) {
    Hub().OnChangeScene(from, to == Place::Title ? SceneNames::Title : SceneNames::Home);
}

void GameLink::Reload(Page page) {
    // TODO(player): for WholeHome, SharedObjects::ReloadHome()
    // TODO(home): with a home scene, HomeFooterManager::ButtonCallbackStart(HomeTop or FriendTop)
    // TODO(pvp): for PvpTop, with a home manager, HomeManager::Reload_PvpTop()
    // TODO(invasion): for Invasion, with a home scene, HomeScene::TransitToInvasion(true)
}

void GameLink::ApplyUpdateNotice(const UpdateNotice& notice) {
    // TODO(player): SharedObjects::UpdateNotice(notice, false)
}

void GameLink::ApplyStartup(const Response_login_startup& response) {
    // TODO(consent): BootInfo::Get().gdprManager = GDPRManager::Create(response)
    Hub().ApplyNotification(response);
}

GameLink::Tutorial GameLink::tutorial() const {
    // TODO(tutorial): TutorialManager's isTutorialUser, isTutorialPlay, getPlayTutorialID and tutorialActiveGashaPlay
    return {};
}

} // namespace drevan
