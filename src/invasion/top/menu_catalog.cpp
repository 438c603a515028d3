/*
 * Keeps the shortcut column's badges in step with the player data, folds the column in and out,
 * and carries out the shortcuts. SetData stores the mask and callbacks, then sets the badges and
 * folds the column. From then on the player data calls the badge setters, and each accepted change
 * also recomputes the summary badge. The folding turns on _isAnimForward, which holds the
 * direction of the next play: true means the column is folded now.
 */
#include "invasion/top/menu_catalog.h"

#include "api/addresses.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/animation/tweens.h"
#include "invasion/scene/invasion_navigator.h"
#include "party/leader/leader_select_dialog.h"
#include "results/presents/present_box_manager.h"
#include "shell/header/user_info_manager.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/dialogs/feature_dialogs.h"
#include "ui/widgets/badge.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(MenuCatalog, FIELDS(_buttonAnims, _buttonAlphaAnims, _menuBadge),
       OPTIONAL_FIELDS(_presentBadge, _newsBadge, _achivementBadge, _friendBadge),
       HANDLERS(OnClickCatalogMove, OnClickAchievement, OnClickPressentButton, OnClickFriend, OnClickUnitChange,
                OnClickNews, OnClickMenu));

// The mask is stored first because Init reads it. A mask of 6 is News (2) plus Present (4), so
// only those two badges are set and followed. The UnitChange and Menu bits have no badge in Init.
void MenuCatalog::SetData(Callback<void()> onAchievement, int openType, Callback<void()> clickProcess) {
    _onAchivementCallback = std::move(onAchievement);
    _openType = openType;
    _clickProcess = std::move(clickProcess);
    Init();
    InitAnim();
}

// Works with the callbacks and mask from the last SetData. It also folds the column, so an open
// one does not survive a refresh.
void MenuCatalog::UpdateData() {
    Init();
    InitAnim();
}

void MenuCatalog::Init() {
    PlayerData& player = Player();
    if (_openType & News) {
        SetNewsBadge(player.IsAnnouncement());
        // Assigning the callback replaces the one set before, so calling Init again does not pile
        // up listeners.
        player.announcementCallback = Bind(&MenuCatalog::SetNewsBadge);
    }
    if (_openType & Present) {
        // A count that is not known yet shows as 0 until the callback brings one.
        SetPresentBadge(player.presentCount().value_or(0));
        player.presentCallback = Bind(&MenuCatalog::SetPresentBadge);
    }
    if (_openType & Achivement) {
        SetAchivementBadge(player.AchievementNum());
        player.achievementCallback = Bind(&MenuCatalog::SetAchivementBadge);
    }
    if (_openType & Friend) {
        // Only the callback is registered here; unlike the other badges, this one gets no starting
        // value from Init itself.
        player.SetFriendCallback(Bind(&MenuCatalog::SetFriendBadge));
    }
}

// A badge missing from the layout is skipped, yet the summary is still recomputed. The individual
// badge has to be set first, since InitBadge reads the badges and not the player data.
void MenuCatalog::SetNewsBadge(bool active) {
    if (_newsBadge) {
        _newsBadge->SetData(active);
    }
    InitBadge();
}

void MenuCatalog::SetPresentBadge(int count) {
    if (_presentBadge) {
        _presentBadge->SetData(count);
    }
    InitBadge();
}

void MenuCatalog::SetFriendBadge(bool active) {
    if (_friendBadge) {
        _friendBadge->SetData(active);
    }
    InitBadge();
}

void MenuCatalog::SetAchivementBadge(int count) {
    if (count < 0) {
        return;
    }
    if (_achivementBadge) {
        _achivementBadge->SetData(count);
    }
    InitBadge();
}

void MenuCatalog::InitBadge() {
    bool any = false;
    for (const Ref<Badge>& badge : {_presentBadge, _newsBadge, _achivementBadge, _friendBadge}) {
        any = any || (badge && badge->index() > 0);
    }
    _menuBadge->SetData(any);
}

// The reverse play starts with a duration of 0, so it has no way to travel, and the layout's
// duration is put back for the next fold. Neither the open nor the close callback is called.
void MenuCatalog::InitAnim() {
    _isAnimForward = true;
    const auto snapToStart = [](Tweener& tween) {
        const float duration = tween.duration;
        tween.duration = 0;
        tween.PlayReverse();
        tween.duration = duration;
    };
    for (const Ref<PositionTween>& tween : _buttonAnims) {
        snapToStart(*tween);
    }
    for (const Ref<AlphaTween>& tween : _buttonAlphaAnims) {
        snapToStart(*tween);
    }
}

// Leaves _isAnimForward alone; callers flip it themselves, after the play.
void MenuCatalog::AnimPlay(bool forward) {
    for (const Ref<PositionTween>& tween : _buttonAnims) {
        tween->Play(forward);
    }
    for (const Ref<AlphaTween>& tween : _buttonAlphaAnims) {
        tween->Play(forward);
    }
}

void MenuCatalog::ConvertTargetPos() {
    for (const Ref<PositionTween>& tween : _buttonAnims) {
        tween->from = Vec3(0);
    }
}

// The lock holds for the button only. OnAnimMove and CloseMenu work regardless of it.
void MenuCatalog::OnClickCatalogMove() {
    if (_isEnableMove) {
        OnAnimMove();
    }
}

// From folded, the flag is true: the column plays forward, the open callback runs, and the flag
// turns false, so isOut is true. The next call plays in reverse, runs the close callback and turns
// it back.
void MenuCatalog::OnAnimMove() {
    Sound().PlaySeOk();
    AnimPlay(_isAnimForward);
    // The sub-top's opening refreshes and folds everything first; the column must still count as folded then.
    const Callback<void()> action = _isAnimForward ? menuOpenCallback : menuCloseCallback;
    if (action) {
        action();
    }
    _isAnimForward = !_isAnimForward;
}

// Expects the column to be out, since it plays the pending direction, which is the reverse only
// then. It makes no sound and calls no callback.
void MenuCatalog::CloseMenu() {
    AnimPlay(_isAnimForward);
    _isAnimForward = !_isAnimForward;
}

void MenuCatalog::ForceClose() {
    // Also matters during the open callback: the flag is still true then, so a ForceClose from
    // there returns at once and leaves the opening animation running.
    if (_isAnimForward) {
        return;
    }
    _isAnimForward = true;
    for (const Ref<PositionTween>& tween : _buttonAnims) {
        tween->ResetToStart();
        // Disabling the tween after the reset keeps a half-played one from moving the button on.
        tween->SetEnabled(false);
    }
    for (const Ref<AlphaTween>& tween : _buttonAlphaAnims) {
        tween->ResetToStart();
        tween->SetEnabled(false);
    }
}

void MenuCatalog::SetOpenCloseCallback(Callback<void()> open, Callback<void()> close) {
    menuOpenCallback = std::move(open);
    menuCloseCallback = std::move(close);
}

void MenuCatalog::OnClickAchievement() {
    // The owner's process comes first, so its state is ready before the action can lead away.
    // Achievements, presents and friends run it; leader, news and menu do not.
    if (_clickProcess) {
        const auto process = _clickProcess;
        process();
    }
    Sound().PlaySeOk();
    if (_onAchivementCallback) {
        const auto action = _onAchivementCallback;
        action();
    }
}

void MenuCatalog::OnClickPressentButton() {
    if (_clickProcess) {
        const auto process = _clickProcess;
        process();
    }
    Sound().PlaySeOk();
    if (InvasionNavigator::IsExist()) {
        if (const auto box = InvasionNavigator::Instance().PresentBox()) {
            // The callback captures nothing, so it does not depend on this menu still being there
            // when the present box calls it.
            box->RequestPresentBox([] { InvasionNavigator::Instance().TransitToInvasion(true); });
        }
    }
}

void MenuCatalog::OnClickFriend() {
    if (_clickProcess) {
        const auto process = _clickProcess;
        process();
    }
    Sound().PlaySeOk();
    UserInfoManager::Instance().OnFriendTop();
}

void MenuCatalog::OnClickUnitChange() {
    Sound().PlaySeOk();
    if (const auto dialog = FeatureDialogs::CreateLeaderSelectDialog()) {
        dialog->Init();
    }
}

void MenuCatalog::OnClickNews() {
    Sound().PlaySeOk();
    WebViewDialogManager::CreateCloseDialog(QvApi::MakeWebViewURL("info/view/news/"), DialogSizeType::L,
                                            Localize("TI_WEBVIEW_01"));
}

void MenuCatalog::OnClickMenu() {
    Sound().PlaySeOk();
    UserInfoManager::Instance().OnMenuTop();
}

} // namespace drevan
