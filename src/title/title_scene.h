#pragma once

#include "api/login/banner_data.h"
#include "api/login/login.h"
#include "ui/pages/manager_page_base.h"
#include "ui/pages/modes/title.h"

namespace drevan {

class BootMaintenance;
class BootNewVersion;
class Texture;
class TitleAllDownload;
class TitleAttention;
class TitleCashClear;
class TitleInherit;
class TitleInheritIssueFacebook;
class TitleInheritTop;
class TitleLoginScreen;
class TitleTopManager;

/// The page host of the title. It makes the start-up call and gives each page what it needs.
///
/// Its panels are inactive in the layout, because it may show one before it has begun to update them.
class TitleScene : public ManagerPageBase<TitleScene> {
public:
    /// Has the next title go straight to the download, without a new start-up or login.
    static void SoftReset(bool reset);

    /// `optionData` is the maintenance page's text, or the new-version page's link.
    void ChangeTitleMode(TransitMode mode, const std::string& optionData = {});
    /// The last mode given to `ChangeTitleMode`. Some pages change the host's mode without it.
    TransitMode titleMode() const { return _titleMode; }
    Ref<TitleLoginScreen> LoginScreen() const { return _loginScreen; }

    void BootStartup();
    void OnBackClick();
    void OpenCodeInherit() { ChangeTitleMode(transit::Title_TitleInherit); }
    void OpenFBInherit() { ChangeTitleMode(transit::Title_InheritFacebook); }
    void PlayGamePrologue(Callback<void()> callback);

    // What follows a download, and what follows when there was nothing to download.
    Callback<void()> CreateDownloadCallback(TransitMode mode);
    Callback<void()> CreateDownloadNoItemCallback(TransitMode mode);

private:
    COMPONENT(TitleScene, ManagerPageBase<TitleScene>);
    void OnBegin() override;
    void OnFrame() override;

    Routine FirstShow();
    void OnBootStartup(BootLoginResultCode code, const std::vector<std::string>& params);
    void RetryBootDialog();
    void ShowAttention();
    Routine AttentionViewEnd();

    /// The page opens, and `onShown` runs, once its picture has come.
    void ShowTop(Callback<void()> onShown = {});
    void DownloadMainVisual(Callback<void(std::shared_ptr<Texture>)> callback);
    void StartDownload(TransitMode mode);
    void StartPrologue(Callback<void()> callback);

    Ref<TitleTopManager> _topManager;
    Ref<TitleCashClear> _cashClear;
    Ref<TitleAllDownload> _allDownload;
    float _FadeTime = 0.5f;
    Ref<TitleAttention> _attention;
    Ref<TitleLoginScreen> _loginScreen;
    Ref<TitleInherit> _inherit;
    Ref<BootMaintenance> _maintenance;
    Ref<BootNewVersion> _newVersion;
    Ref<UIBase> _titleBattleMilestone;
    Ref<UIBase> _titleAreaFightMilestone;
    Ref<TitleInheritTop> _titleInheritTop;
    Ref<TitleInheritIssueFacebook> _titleInheritFacebook;

    bool isInitialized = false;
    TransitMode _titleMode = transit::Title_TitleTop;
    bool nowMaintenance = false;
    bool attentionViewFinish = false;
    int tryCount = 0;
    std::vector<BannerData> _topBannerDatas;
    std::vector<MainVisualBanner> _mainVisualBannerDatas;
    /// A start-up call is running.
    bool _semaphore = false;
};

} // namespace drevan
