#pragma once

#include "api/login/banner_data.h"
#include "api/login/login.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class HomeBannerInfiniteScroll;
class Text;
class Texture;
class TitleInherit;
class TitleLoginScreen;
class TitleScene;
struct Response_home_login;

/// The title's top page, and the road from its "tap to start" into the game.
class TitleTopManager : public UIBase {
public:
    /// Makes it ready for a tap, and gives up a loading that is still waiting. `mainVisual` may be null.
    void SetData(std::vector<BannerData> bannerDatas, std::shared_ptr<Texture> mainVisual);
    bool IsTouch() const;
    /// Covers the page while the game loads.
    void HideOut(bool hideOn) { _hideOutScreen->SetActive(hideOn); }

    bool isOnTransitMode(TransitMode mode) const override;
    void Open() override;
    void Close() override;
    void BackKeyClose() override;

    void OnClickStart();
    void OnClickFullDownload();
    void OnClickCashClear_Confirm();
    void OnClickTakeOver();
    void OnClickDownload();
    void NextToDownload();

    // Terms, consent, notices and the login (title_top_manager_login.cpp).

    void StratLoginSequence(bool signup);
    static void ErrorMessageBox(const std::string& title, const std::string& message, Callback<void()> onClose);

    // From the end of the download to the home scene (title_top_manager_load.cpp).

    void StartLoadCallback();
    void NextStartLoad();
    void StartGetLoginBonusSequence();
    void GetLoginBonusData(Callback<void()> onComp);
    static void OnPostGetPlayerData(const Response_home_login& res);

private:
    COMPONENT(TitleTopManager, UIBase);
    void OnBegin() override;
    void OnFrame() override;

    /// For the three buttons: plays the sound, and says whether the button may act.
    bool AcceptPress();

    void NextTouchStart();
    void OnAnswerTerms(bool agree);
    void ShowNoticesAndLogIn();
    void PollingNotifications(Callback<void()> onComp);
    /// Shows the notices when one of them cannot be closed.
    bool IsDisableBtnDialog();
    void OnLogin(bool signup, BootLoginResultCode result);
    void PrepareForNewGame(bool signup, Callback<void()> onCloseInherit);
    void ContinueAfterLogin();

    Routine StartLoad();
    void ShowNews();
    void GetPlayerData();
    void HandOver();
    /// For a refused call that the road cannot do without: the title again, once its dialog is closed.
    void BackToTitle();

    /// The loading after the download has started.
    bool _isStartFlg = false;
    /// Back from the tutorial's draw: the page starts the login itself, once.
    bool _goesOnByItself = false;
    Ref<TitleLoginScreen> _loginScreen;
    Ref<TitleInherit> _inherit;
    Ref<TitleScene> _titleScene;
    Ref<Text> _userIdText;
    Ref<Text> _versionInfoText;
    Ref<SceneObject> _hideOutScreen;
    Ref<HomeBannerInfiniteScroll> _InfiniteScroll;
    std::vector<BannerData> _bannerDatas;
    std::shared_ptr<Texture> _mainVisual;
    RoutineHandle _loading;
};

} // namespace drevan
