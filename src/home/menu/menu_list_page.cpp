/*
 * Fills the menu's list pages with rows and opens the legal texts in a web dialog. Each SetData
 * calls NewList, which swaps the old list for an empty one and stores the close action, and then
 * adds its rows in display order. BackKeyClose later runs that stored action. The rights page and
 * the sale notices page share the helpers that open the web pages.
 */
#include "home/menu/menu_list_page.h"

#include "api/addresses.h"
#include "api/boot_info.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "home/menu/menu_list.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_login.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/pages/modes/menu.h"

namespace drevan {
namespace {

void OpenWebPage(const std::string& url, const std::string& title) {
    WebViewDialogManager::CreateCloseDialog(url, DialogSizeType::L, title);
}

// This address comes whole from the boot info, while the other two notices build theirs from a
// fixed path.
void OpenTermsOfUse() {
    OpenWebPage(BootInfo::Get().termOfUseUrl, Localize("HO_MNU_CTR_02"));
}

void OpenTradeLaw() {
    OpenWebPage(QvApi::MakeWebViewURL("info/view/tokutei/"), Localize("HO_GSA_04"));
}

void OpenPaymentServices() {
    OpenWebPage(QvApi::MakeWebViewURL("info/view/shikin/"), Localize("HO_GSA_05"));
}

} // namespace

SCHEMA(MenuListPage, FIELDS(_content, _menuListTemplate), HANDLERS(BackKeyClose));
SCHEMA(MenuPageTop);
SCHEMA(MenuPageUserInfo);
SCHEMA(MenuPageRight, HANDLERS(OpenTOSDialog, OpenTLRDialog, OpenPSADialog, OpenOptoutDialog));
SCHEMA(MenuPageUserPolicy, HANDLERS(OnClickTOS, OnClickTLR, OnClickPSA, OnClickClose));

// The close action is replaced together with the list, so the back key never runs the action of an
// earlier filling. The returned reference holds only until the next call, which destroys that
// list.
MenuList& MenuListPage::NewList(Callback<void()> onClose) {
    _onClose = std::move(onClose);
    if (_menuList) {
        // Destroys the whole object, rows included. This can happen while a row's tap is still
        // running, which is why MenuListItem::OnClick works on copies.
        Destroy(_menuList->object());
    }
    const Ref<SceneObject> list = Instantiate(_menuListTemplate, _content);
    // The list is activated explicitly, so its template may be kept inactive.
    list->SetActive(true);
    _menuList = list->GetComponent<MenuList>();
    _menuList->Init();
    return *_menuList;
}

// The marquee is switched off for every list page, although among these only MenuPageRight sets
// one. That page therefore needs no Close of its own.
void MenuListPage::Close() {
    Super::Close();
    Marquee::Disable();
}

void MenuListPage::BackKeyClose() {
    Sound().PlaySeCancel();
    _onClose();
}

// The rows don't follow the order of the parameters: onOpenUserInfo comes sixth but makes the
// fourth row, and onOpenReturnTitle comes fifth but makes the last. As all the callbacks have one
// type, a mix-up would still compile.
void MenuPageTop::SetData(Callback<void()> onOpenConfig, Callback<void()> onOpenSupport, Callback<void()> onOpenHelp,
                          Callback<void()> onOpenBackup, Callback<void()> onOpenReturnTitle,
                          Callback<void()> onOpenUserInfo, Callback<void()> onOpenRight, Callback<void()> onClose) {
    MenuList& list = NewList(std::move(onClose));
    list.AddMenuListItem(Localize("HO_MNU_CFG_01"), std::move(onOpenConfig));
    list.AddMenuListItem(Localize("HO_MNU_SPT_01"), std::move(onOpenSupport));
    list.AddMenuListItem(Localize("HO_MNU_HLP_01"), std::move(onOpenHelp));
    list.AddMenuListItem(Localize("HO_MNU_USR_01"), std::move(onOpenUserInfo));
    list.AddMenuListItem(Localize("HO_MNU_IHT_01"), std::move(onOpenBackup));
    list.AddMenuListItem(Localize("HO_MNU_CTR_06"), std::move(onOpenRight));
    list.AddMenuListItem(Localize("HO_MNU_TIT_01"), std::move(onOpenReturnTitle));
}

void MenuPageUserInfo::SetData(Callback<void()> onOpenLoginConfirm, Callback<void()> onOpenMonthlyLoginConfirm,
                               Callback<void()> onOpenChangeUserName, Callback<void()> onClose) {
    MenuList& list = NewList(std::move(onClose));
    list.AddMenuListItem(Localize("HO_MNU_USR_03"), std::move(onOpenLoginConfirm));
    // The optional row shifts the one after it: the name change has index 2 with the monthly row
    // and 1 without. The callbacks take no index, so they aren't affected.
    if (LoginHub().IsExistMonthlyLoginBonus()) {
        list.AddMenuListItem(Localize("HO_MNU_USR_06"), std::move(onOpenMonthlyLoginConfirm));
    }
    list.AddMenuListItem(Localize("HO_MNU_USR_04"), std::move(onOpenChangeUserName));
}

void MenuPageRight::SetData(Callback<void()> onOpenPrivacyPolicy, Callback<void()> onOpenCopyright,
                            Callback<void()> onClose) {
    // Stays on until the page closes, when MenuListPage::Close turns it off.
    Marquee::Set(Localize("HO_MNU_MQ_01"));
    MenuList& list = NewList(std::move(onClose));
    list.AddMenuListItem(Localize("TI_CONTRACT_06"), Bind(&MenuPageRight::OpenTOSDialog));
    list.AddMenuListItem(Localize("HO_MNU_CTR_03"), std::move(onOpenPrivacyPolicy));
    list.AddMenuListItem(Localize("HO_MNU_CTR_04"), std::move(onOpenCopyright));
    // Without an address the row would open a web dialog on an empty URL.
    if (!BootInfo::Get().optoutUrl.empty()) {
        list.AddMenuListItem(Localize("HO_GDPR_05"), Bind(&MenuPageRight::OpenOptoutDialog));
    }
}

void MenuPageRight::OpenTOSDialog() {
    OpenTermsOfUse();
}

void MenuPageRight::OpenTLRDialog() {
    OpenTradeLaw();
}

void MenuPageRight::OpenPSADialog() {
    OpenPaymentServices();
}

// Reads the address again at the tap and gives the dialog an empty title.
void MenuPageRight::OpenOptoutDialog() {
    OpenWebPage(BootInfo::Get().optoutUrl, "");
}

void MenuPageUserPolicy::OnClickTOS() {
    OpenTermsOfUse();
}

void MenuPageUserPolicy::OnClickTLR() {
    OpenTradeLaw();
}

void MenuPageUserPolicy::OnClickPSA() {
    OpenPaymentServices();
}

void MenuPageUserPolicy::Open() {
    Super::Open();
    Sound().PlaySeWindowOpen();
}

// Serves the back key as well, and leads to the rights page, not to the top of the menu.
void MenuPageUserPolicy::OnClickClose() {
    Sound().PlaySeCancel();
    _mpb->TransitTo(transit::Menu_MenuPageRight);
}

} // namespace drevan
