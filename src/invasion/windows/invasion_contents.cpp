#include "invasion/windows/invasion_contents.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "home/home_scene.h"
#include "invasion/information/information_area_ui_part.h"
#include "invasion/information/information_nodes.h"
#include "invasion/information/information_window.h"
#include "invasion/lists/invasion_order_list_window.h"
#include "invasion/model/invasion_info.h"
#include "invasion/windows/base_invasion_dialog.h"
#include "invasion/windows/get_item_list_dialog.h"
#include "invasion/windows/result_parts.h"
#include "invasion/windows/result_windows.h"
#include "shell/game_manager.h"
#include "shell/shared_objects.h"
#include "ui/dialogs/caution_dialog_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "units/detail/unit_detail_mode.h"

namespace drevan {

SCHEMA(InvasionContents, FIELDS(informationArea, informationWindow, situationInformationNode, jailInformationNode),
       OPTIONAL_FIELDS(eventInformationNode, dialogBg, getItemListDialog, _orderListWindow, _rescueListWindow,
                       _eventListWindow, _pvpListWindow, _raidListWindow, _areaFightListWindow, resultSituation,
                       resultReward, resultExp, resultInformation, resultEffectParam, resultPointWindow,
                       resultExpWindow, resultFailedPointWindow, resultFailedExpWindow));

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
    const auto back = Bind([this](bool flg) { BackTransit(flg); });
    for (const Ref<InvasionListWindowBase>& list : {_orderListWindow, _rescueListWindow, _eventListWindow,
                                                    _pvpListWindow, _raidListWindow, _areaFightListWindow}) {
        if (list) {
            list->Initialize(invasionInfo, this, {}, back, {});
        }
    }
    if (_eventListWindow) {
        _eventListWindow->SetItemCallback(Bind([this](int number) { OpenEventDetail(number); }), {}, {});
    }
}

void InvasionContents::OpenEventDetail(int wardNumber) {
    invasionInfo->SetLastSelectWard(wardNumber);
    if (HomeScene::IsExist()) {
        HomeScene::Instance().TransitToEvent();
    }
}

Ref<InvasionListWindowBase> InvasionContents::GetListWindow(TransitMode mode) const {
    switch (mode) {
    case TransitMode::Home_InvasionList_Dispatch: return _orderListWindow;
    case TransitMode::Home_InvasionList_Rescue: return _rescueListWindow;
    case TransitMode::Home_InvasionList_Event: return _eventListWindow;
    case TransitMode::Home_InvasionList_PvP: return _pvpListWindow;
    case TransitMode::Home_InvasionList_Raid: return _raidListWindow;
    case TransitMode::Home_InvasionList_AreaFight: return _areaFightListWindow;
    default: return {};
    }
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
    // TODO(dispatch): the boost window (149).
    const Ref<InvasionListWindowBase> list = GetListWindow(transit);
    if (!list || !HomeScene::IsExist()) {
        return;
    }
    list->GetWardData();
    list->SetOpenType(false);
    HomeScene::Instance().TransitTo(transit);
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

void InvasionContents::OpenGetItemDialog(const std::vector<ItemData>& items) {
    if (!getItemListDialog) {
        return;
    }
    if (getItemListDialog->IsOpen()) {
        // Taken off the stack with it, so that the dim background does not stay behind over the window.
        std::erase(openDialogList, getItemListDialog);
        if (openDialogList.empty() && dialogBg) {
            dialogBg->object().SetActive(false);
        }
        getItemListDialog->OnBackkeyClose();
        return;
    }
    if (dialogBg) {
        dialogBg->object().SetActive(true);
    }
    getItemListDialog->Initialize(items, Bind(&InvasionContents::ToUnitDeteilForGetItemListDialog),
                                  Bind(&InvasionContents::CloseGetItemDialog));
    getItemListDialog->Open();
    openDialogList.push_back(getItemListDialog);
}

void InvasionContents::ToUnitDeteilForGetItemListDialog(std::shared_ptr<CharaParamBase> unit) {
    if (!unit) {
        return;
    }
    // The list keeps its place on the stack while the unit's page is up.
    ToUnitDetail(*unit, Bind([this] {
        if (getItemListDialog && getItemListDialog->IsOpen()) {
            if (dialogBg) {
                dialogBg->object().SetActive(false);
            }
            getItemListDialog->Close();
        }
    }),
                 Bind([this] {
                     if (dialogBg) {
                         dialogBg->object().SetActive(true);
                     }
                     getItemListDialog->Open();
                     if (HomeScene::IsExist()) {
                         HomeScene::Instance().SetFooterActive(false);
                     }
                 }));
}

void InvasionContents::ToUnitDetail(const CharaParamBase& unit, Callback<void()> openCallback,
                                    Callback<void()> closeCallback) {
    Sound().PlaySeOk();
    if (!HomeScene::IsExist() || !HomeScene::Instance().GetUnitDetailInstance()) {
        return;
    }
    if (openCallback) {
        openCallback();
    }
    HomeScene::Instance().OpenUnitDetail(unit, UnitDetailMode::PlayerUnit, std::move(closeCallback));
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

void InvasionContents::OpenCautionDialog() {
    CautionDialogManager::OpenDialog();
}

} // namespace drevan
