#include "invasion/windows/invasion_contents.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "home/home_scene.h"
#include "invasion/information/information_area_ui_part.h"
#include "invasion/information/information_nodes.h"
#include "invasion/information/information_window.h"
#include "invasion/model/invasion_info.h"
#include "invasion/windows/base_invasion_dialog.h"
#include "shell/game_manager.h"
#include "shell/shared_objects.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"

namespace drevan {

SCHEMA(InvasionContents, FIELDS(informationArea, informationWindow, situationInformationNode, jailInformationNode),
       OPTIONAL_FIELDS(eventInformationNode, dialogBg));

void InvasionContents::Initialize(Ref<Camera> camera) {
    effectCamera = camera;
    invasionInfo = Hub().invasionInfo;
    const auto toTop = Bind([this](bool isBackIn) { ToInvasionTop(isBackIn); });
    informationWindow->Initialize(invasionInfo, this, toTop, toTop, {});
    const auto closeInformation = Bind([this] { informationWindow->Close(); });
    situationInformationNode->Initialize(invasionInfo, this, informationWindow, closeInformation);
    jailInformationNode->Initialize(invasionInfo, this, informationWindow, closeInformation);
    if (eventInformationNode) {
        eventInformationNode->Initialize(invasionInfo, this, informationWindow, closeInformation);
    }
    // TODO(dispatch): the rescue and jailed-unit actions of the jail page, and the unit list window.
}

void InvasionContents::ToInvasionTop(bool) {
    AllCloseDialog();
    if (HomeScene::IsExist()) {
        HomeScene::Instance().ChangeQuestMode(QuestMode::InvasionTop, true);
        HomeScene::Instance().SetFooterActive(true);
    }
}

void InvasionContents::ToInformation(bool) {
    if (HomeScene::IsExist()) {
        HomeScene::Instance().TransitTo(TransitMode::Home_InvasionInformationSituation);
    }
}

void InvasionContents::ToInvasionList(TransitMode transit, bool) {
    // The preparation keeps the dispatch, rescue and raid lists shut, whether or not they are built yet.
    if (invasionInfo && invasionInfo->IsPreparation()) {
        switch (transit) {
        case TransitMode::Home_InvasionList_Dispatch: OpenWarrningDialog(InvasionListType::Dispatch); return;
        case TransitMode::Home_InvasionList_Rescue: OpenWarrningDialog(InvasionListType::Rescue); return;
        case TransitMode::Home_InvasionList_Raid: OpenWarrningDialog(InvasionListType::Raid); return;
        default: break;
        }
    }
    // TODO(dispatch): the boost window (149) and the six list windows (155 to 159, 162), each opened with isBackIn
    // false once it is built; until then no mode has a window here.
}

void InvasionContents::BackTransit(bool) {
    if (CheckOpenDialog()) {
        return;
    }
    if (HomeScene::IsExist()) {
        HomeScene::Instance().BackTransitTo();
        HomeScene::Instance().SetFooterActive(true);
    }
}

void InvasionContents::OnClickCloseButton() {
    if (!CheckOpenDialog()) {
        ToInvasionTop(false);
    }
}

void InvasionContents::OpenDialog(Ref<BaseInvasionDialog> dialog) {
    if (dialogBg) {
        dialogBg->object().SetActive(true);
    }
    dialog->Open();
    openDialogList.push_back(dialog);
}

bool InvasionContents::CheckOpenDialog() {
    if (openDialogList.empty() || !openDialogList.front() || !openDialogList.front()->object().active() || !dialogBg ||
        !dialogBg->activeAndEnabled()) {
        return false;
    }
    if (openDialogList.size() == 1) {
        dialogBg->object().SetActive(false);
    }
    Sound().PlaySeCancel();
    const Ref<BaseInvasionDialog> oldest = openDialogList.front();
    openDialogList.erase(openDialogList.begin());
    oldest->Close();
    return true;
}

void InvasionContents::AllCloseDialog() {
    for (const Ref<BaseInvasionDialog>& dialog : openDialogList) {
        if (dialog && dialog->activeAndEnabled()) {
            dialog->Close();
        }
    }
    if (dialogBg) {
        dialogBg->object().SetActive(false);
    }
    openDialogList.clear();
}

void InvasionContents::SetEventSystem(bool enable) {
    if (GameManager::IsExist()) {
        GameManager::Instance().SetEventSystem(enable);
    }
}

bool InvasionContents::IsAnimPlay() const {
    // TODO(dispatch): true while the dispatch start, dispatch end or rescue animation is shown.
    return false;
}

void InvasionContents::OpenWarrningDialog(InvasionListType listType) {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    std::string message;
    switch (listType) {
    case InvasionListType::Raid: message = Localize("HO_INV_COM_58"); break;
    case InvasionListType::Rescue: message = Localize("HO_INV_COM_57"); break;
    case InvasionListType::Dispatch: message = Localize("HO_INV_COM_56"); break;
    default: break;
    }
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog("", message, Localize("HO_BTN_04"), {}, true);
}

} // namespace drevan
