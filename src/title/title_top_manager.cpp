/*
 * Runs the title's top page with its banners, background, user id and buttons. The host hands over
 * data through SetData; OnBegin then uses the banners and Open the picture. Presses are checked
 * against the host's mode and the API's state before they ask TitleScene for another mode. A start
 * goes through NextTouchStart, from a tap or, after the tutorial's draw, by itself.
 */
#include "title/title_top_manager.h"

#include "api/api_run_manager.h"
#include "api/boot_info.h"
#include "api/login/startup_calls.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "data/run/version_info.h"
#include "data/save/local_saved_objects.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/device/desktop.h"
#include "home/transfer/title_inherit.h"
#include "lists/banners/home_banner_infinite_scroll.h"
#include "shell/shared_objects_guides.h"
#include "title/login/title_login_screen.h"
#include "title/title_scene.h"
#include "title/tutorial/tutorial_manager.h"
#include "ui/dialogs/message_box.h"
#include "ui/pages/modes/title.h"

namespace drevan {

SCHEMA(TitleTopManager,
       FIELDS(_loginScreen, _inherit, _titleScene, _userIdText, _versionInfoText, _hideOutScreen, _InfiniteScroll),
       HANDLERS(OnClickStart, OnClickFullDownload, OnClickCashClear_Confirm, OnClickTakeOver, NextToDownload));

void TitleTopManager::SetData(std::vector<BannerData> bannerDatas, std::shared_ptr<Texture> mainVisual) {
    // A start still under way is ended when fresh data comes, so that OnClickStart accepts a tap
    // again.
    if (std::exchange(_isStartFlg, false)) {
        _loading.Stop();
        ApiRunManager::Instance().SetIndicatorAvtive(false);
    }
    _bannerDatas = std::move(bannerDatas);
    _mainVisual = std::move(mainVisual);
}

bool TitleTopManager::IsTouch() const {
    // titleMode changes as soon as another page is asked for, even before that page shows, so a
    // second press in between is refused.
    return QvApi::IsStable() && _titleScene->titleMode() == transit::Title_TitleTop;
}

bool TitleTopManager::isOnTransitMode(TransitMode mode) const {
    using namespace transit;
    // The page counts as open during the terms and GDPR modes too, which is why BackKeyClose tests
    // for the top mode itself.
    return mode == Title_TitleTop || mode == Title_TermOfUse || mode == Title_GDPR;
}

void TitleTopManager::OnBegin() {
    const std::string userId = LocalSavedObjects::RetrieveUserId();
    // With a uuid but no user id neither branch runs, and the text stays as it was.
    if (LocalSavedObjects::RetrieveUuid().empty()) {
        _userIdText->SetText("");
    } else if (!userId.empty()) {
        _userIdText->SetText(Format("{0} {1}", Localize("BO_IHT_UID_01"), userId));
    }
    _versionInfoText->SetText(Format("Version {0}", VersionInfo::Load()->Version));
    _InfiniteScroll->SetData(_bannerDatas, {}, true);
    // The tutorial hands its finished draw back to the title only for the login that ends it: a new player has tapped
    // to start once already, and is not asked again on the way home.
    const TutorialManager& tutorial = *GuideHub().tutorialManager;
    _goesOnByItself = tutorial.tutorialActiveGashaPlay && tutorial.isTutorialUser();
    // The loading cover stands over the page from the start then, rather than from the login.
    if (_goesOnByItself) {
        HideOut(true);
    }
}

void TitleTopManager::OnFrame() {
    Super::OnFrame();
    if (_goesOnByItself && !_isStartFlg && BootInfo::Get().misc.isStartup && IsTouch() && IsStable()) {
        // Cleared first, so that the automatic start is made once.
        _goesOnByItself = false;
        NextTouchStart();
    }
}

void TitleTopManager::Open() {
    Super::Open();
    if (_mainVisual) {
        Bg2DManager::Instance().SetBg(_mainVisual, Bg2DManager::Layer::Bg_1);
    } else {
        // Null means that no main visual was open or that its picture did not come.
        Bg2DManager::Instance().SetBgFromCache(Bg2DManager::Bg::TitleMain, Bg2DManager::Layer::Bg_1);
    }
    HideOut(false);
}

void TitleTopManager::Close() {
    Super::Close();
    Bg2DManager::Instance().UnsetBg(Bg2DManager::Layer::Bg_1);
}

void TitleTopManager::BackKeyClose() {
    if (_titleScene->transitMode() != transit::Title_TitleTop) {
        return;
    }
    CreateAlignedDialog(DialogSizeType::S)
        ->CreateYesNoDialog("", Localize("HO_TOP_02"), Localize("HO_BTN_02"), Localize("HO_BTN_01"), [](int button) {
            if (button == ClickType::Yes) {
                Desktop::Quit();
            }
        });
}

void TitleTopManager::OnClickStart() {
    // Until isStartup is set a tap does nothing, not even a sound.
    if (!_isStartFlg && BootInfo::Get().misc.isStartup && IsTouch()) {
        Sound().PlaySeOk();
        NextTouchStart();
    }
}

bool TitleTopManager::AcceptPress() {
    if (!IsTouch()) {
        return false;
    }
    // The sound comes before the last test, so a press that IsDisableBtnDialog turns down is still
    // heard.
    Sound().PlaySeOk();
    return !IsDisableBtnDialog();
}

void TitleTopManager::OnClickFullDownload() {
    if (AcceptPress()) {
        QvApi::Call_is_maintenance({}, Bind([this](bool success, std::shared_ptr<Response_is_maintenance>) {
                                       // The mode changes only if the maintenance call succeeds;
                                       // the response itself is not read.
                                       if (success) {
                                           _titleScene->ChangeTitleMode(transit::Title_TitleDownloadFullData);
                                       }
                                   }));
    }
}

void TitleTopManager::OnClickCashClear_Confirm() {
    if (AcceptPress()) {
        _titleScene->ChangeTitleMode(transit::Title_TitleCacheClear);
    }
}

void TitleTopManager::OnClickTakeOver() {
    if (AcceptPress()) {
        _titleScene->ChangeTitleMode(transit::Title_InheritTop);
    }
}

void TitleTopManager::OnClickDownload() {
    _titleScene->ChangeTitleMode(transit::Title_TitleDownloadData);
}

void TitleTopManager::NextToDownload() {
    // Cleared before the mode changes and not after, because StartDownload runs within that change
    // and may switch it on again.
    IsBackKeyEnable = false;
    OnClickDownload();
}

} // namespace drevan
