/*
 * Leads from the home scene to the invasion, the quest hub's modes and the party pages. The ways
 * into the invasion go through RequestInvasion, which fetches the state, stores it in the shared
 * invasion data and only then runs the caller's page change. Quest modes are passed on to
 * _homeManager, which may be absent, and EnterHub wraps the calls that also need the footer. The
 * return point in NextHome decides when the data of the last battle is cleared.
 */
#include "home/footer/home_footer_manager.h"
#include "home/home_scene.h"
#include "home/hub/home_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_scene.h"
#include "invasion/server/invasion_calls.h"
#include "party/hub/party_area.h"
#include "party/hub/party_edit_manager.h"
#include "shell/player/user_data.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_invasion.h"
#include "shell/shared_objects_user_info.h"
#include "story/quests/home_info.h"
#include "ui/pages/quest_modes.h"
#include "ui/pages/transition_manager.h"
#include "units/player/player_data.h"

namespace drevan {

// Either callback may be empty, and each is tested before it is called. isNotResetInfo only holds
// back the clearing before the request: on a return from battle the quest info is still cleared
// once the answer succeeds.
void HomeScene::RequestInvasion(Callback<void()> onSuccess, Callback<void()> onError, bool isNotResetInfo) {
    // Coming back from an invasion battle, the return point is needed until the new state has come.
    const bool isReturnFromBattle = IsInvasionQuestMode(NextHome().firstDispMode);
    if (!isReturnFromBattle && !isNotResetInfo) {
        BattleStartHub().ResetBattleQuestInfo();
    }
    QvApi::Call_login_invasion(
        QvApi::Create_login_invasion(),
        [onSuccess, onError, isReturnFromBattle](bool success, std::shared_ptr<Response_invasion_login> response) {
            if (!success) {
                if (onError) {
                    onError();
                }
                return;
            }
            // The new state is stored before onSuccess runs, since the pages opened there read it;
            // OpenInvasionTop, for one, takes its music from Invasion().
            InvasionHub().ApplyGetInvasionInfo(response->invasionInfo);
            Invasion().UpdateActivity(response->activity);
            Invasion().UpdatePopup(response->popupInformations);
            if (isReturnFromBattle) {
                BattleStartHub().ResetBattleQuestInfo();
                TransitionManager::Instance().FadeIn(FADE_TIME);
            }
            UserInfoHub().UpdateUserInfo();
            if (onSuccess) {
                onSuccess();
            }
        });
}

void HomeScene::TransitToInvasion(bool isReset) {
    // Taken before the footer moves, because SetScrollPos changes what is lit and the error
    // callback has to restore the earlier button.
    const int litSlot = _footerManager->selectedSlot();
    _footerManager->SetScrollPos(TopSceneMode::HomeTop);
    if (Player().userData.MaxSearchPossession()) {
        return;
    }
    if (isReset) {
        Invasion().ResetBeforeWardNumber();
    }
    RequestInvasion(Bind([this] {
                        ChangeQuestMode(QuestMode::InvasionTop, true);
                        if (invasionScene) {
                            invasionScene->UpdateInvasion();
                        }
                    }),
                    // A refused fetch leaves the page as it was, and so the button lit for it.
                    Bind([this, litSlot] { _footerManager->SetScrollPos(litSlot); }), false);
}

void HomeScene::TransitToInvasion(EventCategory eventCategory, int eventGroupId, int eventQuestId) {
    if (Player().userData.IsUnitNumMax()) {
        // The top mode's own transit shows the warning.
        ChangeQuestMode(QuestMode::Top, true);
        TransitionManager::Instance().ChangeBgEnabled(false);
        TransitionManager::Instance().ChangeLoadingEnabled(false);
        return;
    }
    Invasion().ResetBeforeWardNumber();
    RequestInvasion(Bind([this, eventCategory, eventGroupId, eventQuestId] {
                        // With false the hub enters its invasion mode without moving to the
                        // invasion top, as the invasion scene goes straight to the asked contents.
                        // The error callback passes true, so a refused request ends on the
                        // invasion top instead.
                        ChangeQuestMode(QuestMode::InvasionTop, false);
                        if (invasionScene) {
                            invasionScene->TransitToInvasionContents(eventCategory, eventGroupId, eventQuestId);
                        }
                    }),
                    Bind([this] { ChangeQuestMode(QuestMode::InvasionTop, true); }), false);
}

bool HomeScene::IsEnableInvasionList() const {
    return InvasionScene::IsListPage(transitMode());
}

// Without a reload, asking for the present page does nothing, and moving from one list page to
// another uses the state already fetched. A reload, or coming from a page that is no list, fetches
// first. The error callback is empty, so a refused request leaves the page as it is.
void HomeScene::TransitToInvasionForSubMenu(TransitMode transit, bool isReload) {
    if (!isReload) {
        if (transitMode() == transit) {
            return;
        }
        if (IsEnableInvasionList()) {
            if (invasionScene) {
                invasionScene->TransitToList(transit, isReload);
            }
            return;
        }
    }
    Invasion().ResetBeforeWardNumber();
    RequestInvasion(Bind([this, transit, isReload] {
                        if (invasionScene) {
                            invasionScene->TransitToList(transit, isReload);
                        }
                    }),
                    {}, false);
}

void HomeScene::TransitToInvasionForBoost(BoostCategory category) {
    // The last argument keeps the quest info in place before the request, unlike the other ways
    // into the invasion here.
    RequestInvasion(Bind([this, category] {
                        if (invasionScene) {
                            invasionScene->TransitToBoost(category);
                        }
                    }),
                    {}, true);
}

void HomeScene::ChangeQuestMode(QuestMode mode, bool isTransit) {
    if (_homeManager) {
        _homeManager->ChangeQuestMode(mode, isTransit);
    }
}

bool HomeScene::HasQuestMode(QuestMode mode) const {
    return _homeManager && _homeManager->HasMode(mode);
}

// Runs the entry before it returns and does not keep it, so callers may pass lambdas that capture
// locals by reference. Without a hub the entry is skipped, yet the footer is shown all the same.
void HomeScene::EnterHub(FunctionRef<void(HomeManager&)> entry) {
    if (_homeManager) {
        entry(*_homeManager);
    }
    SetFooterActive(true);
}

bool HomeScene::HasEventHub(EventCategory category) const {
    const QuestModeEntry* hub = FindEventHub(category);
    return hub && HasQuestMode(hub->mode);
}

void HomeScene::TransitToStory() {
    EnterHub([](HomeManager& hub) { hub.OnTransitToStory(); });
}

void HomeScene::TransitToEvent() {
    EnterHub([](HomeManager& hub) { hub.OnTransitToEvent(); });
}

void HomeScene::TransitToEventHub(EventCategory category) {
    const QuestModeEntry* entry = FindEventHub(category);
    EnterHub([entry](HomeManager& hub) {
        // A category without an entry or without a door opens nothing, and only the footer comes
        // up.
        if (entry && entry->door) {
            hub.OnTransitThrough(*entry->door);
        }
    });
}

void HomeScene::TransitAchivement() {
    EnterHub([](HomeManager& hub) { hub.OnClickOpenAchievemnt(); });
}

void HomeScene::TransitToEventHistory(EventCategory category, Callback<void()> backCallback) {
    const QuestModeEntry* entry = FindEventHub(category);
    EnterHub([&](HomeManager&) {
        if (entry && entry->history) {
            entry->history(std::move(backCallback));
        }
    });
}

void HomeScene::GotoShopTop() {
    // Tested here although ChangeTopMode refuses a missing area by itself, because the footer
    // would otherwise still move to the shop's button while the old page stays.
    if (!HasArea(TopSceneMode::ShopTop)) {
        return;
    }
    OnClickShopTopButton();
    _footerManager->SetScrollPos(TopSceneMode::ShopTop);
}

void HomeScene::OnClickPartyEditButton() {
    PartyArea::Open(&PartyEditManager::OpenPartyEdit, false);
}

void HomeScene::OnClickOpenBuildupButton() {
    PartyArea::Open(&PartyEditManager::OpenBuildup, true);
}

void HomeScene::OnClickOpenLaboButton() {
    PartyArea::Open(&PartyEditManager::OpenLabo, false);
}

void HomeScene::OnClickOpenSellUnit() {
    PartyArea::Open(&PartyEditManager::OpenUnitSell, true);
}

void HomeScene::OnClickOpenUnitList() {
    PartyArea::Open(&PartyEditManager::OpenUnitList, true);
}

void HomeScene::OnClickOpenPictureBook() {
    PartyArea::Open(&PartyEditManager::OpenPictureBook, true);
}

void HomeScene::TransitToPartyEditBuildup(std::shared_ptr<CharaParam> cp) {
    PartyArea::OpenBuildup(std::move(cp));
}

} // namespace drevan
