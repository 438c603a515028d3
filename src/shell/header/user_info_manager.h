#pragma once

#include "engine/scene/single_component.h"
#include "shell/header/user_info.h"

namespace drevan {

class Button;
class CanvasGroup;
namespace Vosk {
class Tween;
}

/// Owns the header bar of the home scene, and slides it in and out.
class UserInfoManager : public SingleComponent<UserInfoManager> {
public:
    /// Shows or hides the bar at once, if the scene has one.
    static void SetActive(bool active);

    UserInfo& GetUserInfo() const { return *_userInfo; }

    void SetMenuCallback(Callback<void()> onMenuCallback, Callback<void()> onFriendTopCallback);
    /// Greys out the menu button of a scene that has no menu.
    void SetMenuAvailable(bool available);
    void OnMenuTop() { _onMenuCallback(); }
    void OnFriendTop() { _onFriendCallback(); }

    void OnShow() { SetDisplay(true); }
    void OnHide() { SetDisplay(false); }
    void SetDisplay(bool isOn);
    void SetDisplayImmediate(bool isOn);
    /// Whether the bar takes taps.
    void SetEnableCollider(bool enable);

    static bool CheckTodaysLoginBonus() { return UserInfo::CheckPlayDate(); }
    static bool CheckAssetbundleUpdatesRelease() { return UserInfo::CheckGameDataUpdate(); }

private:
    COMPONENT(UserInfoManager, SingleComponent<UserInfoManager>);

    Ref<Vosk::Tween> _tween;
    Ref<UserInfo> _userInfo;
    Ref<CanvasGroup> _canvas;
    Ref<Button> _menuButton;
    Callback<void()> _onMenuCallback;
    Callback<void()> _onFriendCallback;
};

} // namespace drevan
