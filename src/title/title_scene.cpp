/*
 * Takes the title from its first frame to the top page. FirstShow sets up the API, makes the
 * start-up call and shows the attention page meanwhile; AttentionViewEnd then leads on to the top
 * page, while OnBootStartup steers by the result to the new-version page, the maintenance page or
 * a retry dialog. ChangeTitleMode records the wanted mode in _titleMode before a page opens.
 * ShowTop compares against that record when its picture arrives, so a late download cannot pull
 * the player back from another page.
 */
#include "title/title_scene.h"

#include "api/boot_info.h"
#include "api/login/startup_calls.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "data/text/localize.h"
#include "engine/device/services/push_notifications.h"
#include "engine/ui/prepare_pictures.h"
#include "home/transfer/title_inherit.h"
#include "shell/services/growth_push_manager.h"
#include "shell/shared_objects_downloads.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_startup.h"
#include "title/boot/boot_pages.h"
#include "title/download/title_all_download.h"
#include "title/download/title_cash_clear.h"
#include "title/login/title_login_screen.h"
#include "title/title_top_manager.h"
#include "title/transfer/title_inherit_issue_facebook.h"
#include "title/transfer/title_inherit_top.h"
#include "ui/dialogs/message_box.h"
#include "ui/pages/modes/story.h"
#include "ui/pages/modes/title.h"
#include "ui/pages/transition_manager.h"

namespace drevan {
namespace {

constexpr int kAttemptsPerRound = 5;
constexpr float kLongestTitleCall = 10;
constexpr const char* kTitleCallSheet = "QV_VO_TITLE";

// Kept as a service, outside the scene, because the title that reads the request in FirstShow
// comes after the moment it is made.
struct SoftResetMode : Service {
    bool requested = false;
};

} // namespace

SCHEMA(TitleScene, FIELDS(_FadeTime, _titleInheritTop),
       OPTIONAL_FIELDS(_topManager, _cashClear, _allDownload, _attention, _loginScreen, _inherit, _maintenance,
                       _newVersion, _titleBattleMilestone, _titleAreaFightMilestone, _titleInheritFacebook));

void TitleScene::SoftReset(bool reset) {
    GetService<SoftResetMode>().requested = reset;
}

void TitleScene::OnBegin() {
    StartRoutine(FirstShow());
}

void TitleScene::OnFrame() {
    if (isInitialized) {
        Super::OnFrame();
    }
}

Routine TitleScene::FirstShow() {
    co_await Until([] { return HubExists() && StartupHub().IsInitialized(); });
    TransitionManager& cover = TransitionManager::Instance();
    cover.ChangeBgColor(cover.ThemeBgColor());
    cover.ChangeBgEnabled(true);
    cover.ChangeLoadingEnabled(false);

    if (GetService<SoftResetMode>().requested && BootInfo::Get().misc.isStartup) {
        // The request is used up here, so it does not also send the following title to the
        // download.
        SoftReset(false);
        // Nothing on this road would take the cover away, and it hides the dialogs that ask the player.
        cover.FadeIn(_FadeTime);
        ChangeTitleMode(transit::Title_TitleDownloadData);
        co_return;
    }

    // The top page is what the title first shows: its pictures are decoded while the title gets ready.
    if (_topManager) {
        PreparePictures(_topManager->object());
    }
    StartupHub().RebootInitialize();
    QvApi::Initialize();
    tryCount = 0;
    // The call runs while the attention page is on view, so its banner lists can arrive before the
    // top page needs them.
    BootStartup();
    ChangeTitleMode(transit::Title_TitleAttention);
    cover.FadeIn(_FadeTime);
    co_await Bg2DManager::Instance().OnLoadScene(SceneNames::Title);
    BootInfo::Get().misc.sceneLoaded_Title = true;

    _titleInheritTop->Initialize(Bind(&TitleScene::OpenCodeInherit), Bind(&TitleScene::OpenFBInherit),
                                 Bind(&TitleScene::OnBackClick));
    if (_titleInheritFacebook) {
        _titleInheritFacebook->Initialize(Bind(&TitleScene::OnBackClick));
    }
    isInitialized = true;
}

void TitleScene::ChangeTitleMode(TransitMode mode, const std::string& optionData) {
    // Recorded even if the page is absent or opens later; for the top page the host's own mode
    // follows only after the picture has come.
    _titleMode = mode;
    const auto open = [&](const auto& page) {
        if (page) {
            TransitTo(mode);
        }
        return bool(page);
    };

    using namespace transit;
    switch (mode) {
    case Title_TitleTop: ShowTop(); break;
    case Title_TitleAttention: ShowAttention(); break;
    case Title_TitleDownloadData:
    case Title_TitleDownloadFullData: StartDownload(mode); break;
    case Title_TitleBattleMilestone: open(_titleBattleMilestone); break;
    case Title_TitleAreaFightMilestone: open(_titleAreaFightMilestone); break;
    case Title_InheritTop: open(_titleInheritTop); break;
    case Title_InheritFacebook: open(_titleInheritFacebook); break;
    case Title_TitleCacheClear:
        if (open(_cashClear)) {
            _cashClear->SetData(Bind(&TitleScene::OnBackClick));
        }
        break;
    case Title_TitleInherit:
        if (open(_inherit)) {
            _inherit->SetData(Bind(&TitleScene::OnBackClick));
        }
        break;
    case Title_TermOfUse:
        if (open(_loginScreen)) {
            _loginScreen->DisplayConditionForSignup();
        }
        break;
    case Title_BootMaintenance:
        if (open(_maintenance)) {
            _maintenance->SetData(optionData, Bind(&TitleScene::BootStartup));
        }
        // Set with or without a page, so that the next successful start-up call knows to lead back
        // to the top page.
        nowMaintenance = true;
        break;
    case Title_BootNewVersion:
        if (open(_newVersion)) {
            _newVersion->SetData(optionData);
        }
        break;
    default: break;
    }
}

void TitleScene::OnBackClick() {
    Sound().PlaySeCancel();
    ChangeTitleMode(transit::Title_TitleTop);
}

void TitleScene::BootStartup() {
    // One call at a time, and none once isStartup is set. A refused call changes neither tryCount
    // nor _semaphore and runs no callback.
    if (_semaphore || QvApi::gatewayStatus() != QvApi::GatewayStat::ready || BootInfo::Get().misc.isStartup) {
        return;
    }
    _semaphore = true;
    ++tryCount;
    QvApi::Boot_Startup(Bind([this](std::shared_ptr<Response_login_startup> response) {
                            _topBannerDatas = response->titleBanners;
                            _mainVisualBannerDatas = response->mainVisuals;
                        }),
                        Bind(&TitleScene::OnBootStartup));
}

void TitleScene::OnBootStartup(BootLoginResultCode code, const std::vector<std::string>& params) {
    // Freed before anything else, since the maintenance page and the retry dialog both call
    // BootStartup, which refuses while this is set.
    _semaphore = false;
    const std::string first = params.empty() ? "" : params.front();
    using enum BootLoginResultCode;
    switch (code) {
    case Ok:
        // Success changes the page only when it ends a maintenance; otherwise the page on view
        // stays, and AttentionViewEnd leads on to the top.
        if (std::exchange(nowMaintenance, false)) {
            ChangeTitleMode(transit::Title_TitleTop);
        }
        DownloadHub().FixedAssetBundleURL();
        break;
    case Update_app:
        ChangeTitleMode(transit::Title_BootNewVersion, first.empty() ? BootInfo::Get().storeUrl : first);
        break;
    case Maintenance: ChangeTitleMode(transit::Title_BootMaintenance, first); break;
    case Maintenance_Registration:
    // A protocol error would otherwise leave the title silent, and each tap that logs in would meet it again with
    // nothing said: it offers the retry, as any other failed start-up does.
    case ProtocolError:
    // The dialog waits longer while the attention sequence is unfinished: 3.6, against 1.6 once
    // attentionViewFinish is set.
    case Error: CallAfter(attentionViewFinish ? 1.6f : 3.6f, Bind(&TitleScene::RetryBootDialog)); break;
    default: break;
    }
}

void TitleScene::RetryBootDialog() {
    // When each call ends in an error, attempts 1 to 4 get the S dialog, and attempt 5 gets the M
    // one and sets the count to 0, so the next retry is number 1 again.
    const bool endsRound = tryCount == kAttemptsPerRound;
    if (endsRound) {
        tryCount = 0;
    }
    MessageBox{.size = endsRound ? DialogSizeType::M : DialogSizeType::S,
               .title = Localize("ER_CNT_TIT_01"),
               .message = Localize("ER_CNT_TXT_01"),
               .buttonKey = "ER_CNT_RTR_01"}
        .Show(Bind(&TitleScene::BootStartup));
}

void TitleScene::ShowAttention() {
    Sound().StopJingle();
    Sound().StopBgm();
    if (_attention) {
        TransitTo(transit::Title_TitleAttention);
        _attention->SetData(Bind([this] { StartRoutine(AttentionViewEnd()); }));
        attentionViewFinish = false;
    }
}

Routine TitleScene::AttentionViewEnd() {
    TransitionManager::Instance().FadeOut(_FadeTime);
    // The page is changed only after the fade has had its full time, so that the swap happens
    // behind the cover.
    co_await Seconds(_FadeTime);
    TransitionManager::Instance().ChangeLoadingEnabled(false);
    co_await NextFrame();
    ChangeTitleMode(transit::Title_TitleTop);
    TransitionManager::Instance().FadeIn(_FadeTime);
    co_await Seconds(_FadeTime * 0.5f);

    Sound().CreateCueInfo(kTitleCallSheet, 0);
    const Playback call = Sound().PlayCueInfo(kTitleCallSheet, 1, 0);
    for (float elapsed = 0; call.sounding(); elapsed += Clock::delta()) {
        if (elapsed > kLongestTitleCall) {
            co_return;
        }
        co_await NextFrame();
    }
    Sound().DisposeCueInfo(kTitleCallSheet, 0);
    // The prologue stops the music and starts it again at its own end, so starting it here would
    // play it over the story.
    if (transitMode() != transit::Story_GamePrologue) {
        Sound().PlayBgm(0);
    }
    PushNotifications& push = PushNotifications::Get();
    push.SetDeviceToken(push.deviceToken());
    GrowthPushManager::SetPushNotificationOn();
    attentionViewFinish = true;
}

void TitleScene::ShowTop(Callback<void()> onShown) {
    _titleMode = transit::Title_TitleTop;
    if (!_topManager) {
        return;
    }
    DownloadMainVisual(Bind([this, onShown](std::shared_ptr<Texture> visual) {
        // Another page may have been asked for while the picture was on its way.
        if (_titleMode == transit::Title_TitleTop) {
            // The data goes in before the transit, because TitleTopManager::Open reads the stored
            // picture to choose its background.
            _topManager->SetData(_topBannerDatas, std::move(visual));
            TransitTo(transit::Title_TitleTop);
            onShown();
        }
    }));
}

void TitleScene::DownloadMainVisual(Callback<void(std::shared_ptr<Texture>)> callback) {
    // Searching from the back picks the last visual that is open: if entries 0 and 1 are open and
    // entry 2 is not, entry 1 is shown.
    const auto chosen = std::find_if(_mainVisualBannerDatas.rbegin(), _mainVisualBannerDatas.rend(),
                                     [](const MainVisualBanner& visual) { return visual.releaseTime.IsOpen(); });
    const auto giveNone = [callback] { callback(nullptr); };
    if (chosen == _mainVisualBannerDatas.rend()) {
        giveNone();
    } else {
        // The other two outcomes both answer with null, so that ShowTop still opens the page, on
        // its cached background.
        LoaderHub().PutImageFromUrl(chosen->bannerURL, callback, giveNone, giveNone);
    }
}

} // namespace drevan
