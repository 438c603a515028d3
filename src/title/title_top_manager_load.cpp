/*
 * Takes the title from the finished download to the next scene. StartLoad waits for the master
 * data and the icon atlases, then a chain of callbacks asks for the tutorial progress, collects
 * the login bonus, shows the news and fetches the player data. HandOver ends it in a saved battle,
 * a saved area fight or Home. Each step starts the next from its own callback, so the order lies
 * in the calls. A refused tutorial progress, player data or list of guides reloads the title,
 * while a refused login bonus does not stop the chain.
 */
#include "api/api_run_manager.h"
#include "api/boot_info.h"
#include "api/errors/error_dialogs.h"
#include "api/time/time_manager.h"
#include "areafight/area_fight_milestone.h"
#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/icons/icon_atlas_manager.h"
#include "battle/flow/battle_milestone.h"
#include "data/save/save_data.h"
#include "home/bonus/login_bonus_calls.h"
#include "shell/shared_objects_downloads.h"
#include "shell/shared_objects_guides.h"
#include "shell/shared_objects_login.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_scenes.h"
#include "shell/title_restart.h"
#include "title/guides/description_manager.h"
#include "title/login/title_login_screen.h"
#include "title/title_scene.h"
#include "title/title_top_manager.h"
#include "title/tutorial/tutorial_manager.h"
#include "ui/dialogs/message_box.h"
#include "ui/pages/modes/title.h"
#include "ui/pages/transition_manager.h"
#include "units/mix_alert/mix_alert_manager.h"
#include "units/player/player_data_call.h"

namespace drevan {
namespace {

/// A resume record that cannot be used is deleted unasked.
template <class Milestone>
bool KeepIfValid(int slot) {
    const std::optional<Milestone> record = Milestone::Load(slot);
    if (record && record->IsValid()) {
        return true;
    }
    // Reached for an empty slot as well as for a record that fails IsValid.
    Milestone::Delete(slot);
    return false;
}

} // namespace

void TitleTopManager::StartLoadCallback() {
    _isStartFlg = true;
    // On the host, because this page closes for the login bonus.
    _loading = _titleScene->StartRoutine(StartLoad());
}

Routine TitleTopManager::StartLoad() {
    ApiRunManager::Instance().SetIndicatorAvtive(true);
    // This wait has no time limit of its own; the routine stays here until the master data is in
    // or the loading is stopped.
    co_await Until([] { return MasterDataHub().isMasterDataLoaded; });
    co_await IconAtlasManager::InitCharaIconCombiner();
    co_await IconAtlasManager::InitAttachmentIconCombiner();
    co_await IconAtlasManager::InitWeaponIconCombiner();
    ApiRunManager::Instance().SetIndicatorAvtive(false);
    NextStartLoad();
}

void TitleTopManager::NextStartLoad() {
    // Runs after the tutorial manager has stored the step from the reply, so isTutorialUser is
    // asked with the server's current answer.
    const auto onProgress = Bind([this] {
        if (GuideHub().tutorialManager->isTutorialUser()) {
            GuideHub().tutorialManager->Initialize();
        }
        StartGetLoginBonusSequence();
    });
    GuideHub().tutorialManager->GetTutorialProgress(onProgress, Bind(&TitleTopManager::BackToTitle));
}

void TitleTopManager::StartGetLoginBonusSequence() {
    TransitionManager::Instance().ChangeLoadingEnabled(false);
    GetLoginBonusData(Bind(&TitleTopManager::ShowNews));
}

// onComp goes on with the chain on each path: after the error dialog, after the bonus display, or
// at once when there is nothing to show.
void TitleTopManager::GetLoginBonusData(Callback<void()> onComp) {
    QvApi::Call_login_loginbonus_get(
        {}, Bind([this, onComp](bool success, std::shared_ptr<Response_login_loginbonus_get> response) {
            if (!success) {
                // A bonus the server refused waits for the next launch; it must not keep the player from Home.
                _titleScene->StartRoutine(QvApi::AfterErrorDialog(onComp));
                return;
            }
            BootInfo::Get().lastLoginBonusGetTime = TimeManager::GetLastApiTime();
            LoginHub().SetLoginBonusList(response->loginBonusCategoryList);
            // Either kind of bonus is enough to open the display. With no supporter bonus and an
            // empty loginBonus list, the chain goes straight on.
            if (response->supporterBonus || !response->loginBonus.empty()) {
                _loginScreen->DisplayLoginBonus(*response, onComp);
            } else {
                onComp();
            }
        }));
}

void TitleTopManager::ShowNews() {
    IsBackKeyEnable = true;
    // A load error reported by the tutorial manager ends the chain here: the error window leads
    // back to the top page and the player data is not requested.
    if (GuideHub().tutorialManager->TakeNaviCharaLoadError()) {
        DownloadHub().abLoadManager->OpenErrorWindow(
            Bind([this] { _titleScene->ChangeTitleMode(transit::Title_TitleTop); }));
    } else {
        _loginScreen->DisplayNewsWebView(Bind(&TitleTopManager::GetPlayerData));
    }
}

// Two calls in a row: the guides are requested only once the player data has been applied, and
// HandOver runs only when both have succeeded.
void TitleTopManager::GetPlayerData() {
    const auto onData = Bind([this](bool success, std::shared_ptr<Response_home_login> response) {
        if (!success) {
            BackToTitle();
            return;
        }
        OnPostGetPlayerData(*response);
        // Without the list of guides the player has seen, every one of them would show again.
        GuideHub().descriptionManager->RequestInvasionTutorialGetFinish(Bind(&TitleTopManager::HandOver),
                                                                        Bind(&TitleTopManager::BackToTitle));
    });
    QvApi::Call_login_home(QvApi::Create_login_home(), onData);
}

void TitleTopManager::BackToTitle() {
    // The wait for the dialog runs on the scene, since this page may already be closed by now.
    _titleScene->StartRoutine(QvApi::AfterErrorDialog(ReloadTitle));
}

void TitleTopManager::OnPostGetPlayerData(const Response_home_login& res) {
    LoginHub().ApplyGetPlayerData(res);
    // Marks whose weapon has reached its last level since the last run go now.
    MixAlertManager().CleanupGarbage();
}

// The battle record is tried first. When it is valid the area fight record is neither loaded nor
// deleted; when it is not, it is deleted and the area fight record gets its turn. Home follows
// when neither can be used.
void TitleTopManager::HandOver() {
    const int slot = SlotData::LoadSlotInfo();
    if (KeepIfValid<BattleMilestone>(slot)) {
        _titleScene->ChangeTitleMode(transit::Title_TitleBattleMilestone);
        return;
    }
    if (KeepIfValid<AreaFightMilestone>(slot)) {
        _titleScene->ChangeTitleMode(transit::Title_TitleAreaFightMilestone);
        return;
    }
    TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Transit, 0.5f,
                                              [] { SceneHub().OnChangeScene(SceneNames::Title, SceneNames::Home); });
}

} // namespace drevan
