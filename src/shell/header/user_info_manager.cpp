/*
 * Moves the home scene's header bar in and out and switches its input along with it. Both display
 * methods pass through SetEnableCollider first, then drive the tween, which either animates or
 * jumps to the end state. The bar refuses taps as soon as a slide out begins, not when it ends.
 */
#include "shell/header/user_info_manager.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "ui/pages/tween.h"

namespace drevan {

SCHEMA(UserInfoManager, FIELDS(_tween, _userInfo, _canvas), OPTIONAL_FIELDS(_menuButton),
       HANDLERS(OnMenuTop, OnFriendTop));

void UserInfoManager::SetActive(bool active) {
    // Lets callers in scenes without the bar call this freely; Instance() is reached only once the
    // component is known to exist.
    if (IsExist()) {
        Instance().GetUserInfo().Enabled(active);
    }
}

void UserInfoManager::SetMenuCallback(Callback<void()> onMenuCallback, Callback<void()> onFriendTopCallback) {
    _onMenuCallback = std::move(onMenuCallback);
    _onFriendCallback = std::move(onFriendTopCallback);
}

void UserInfoManager::SetMenuAvailable(bool available) {
    // The schema lists this field as optional, so a layout without the button is valid and the
    // call does nothing.
    if (_menuButton) {
        _menuButton->SetInteractable(available);
    }
}

void UserInfoManager::SetDisplay(bool isOn) {
    SetEnableCollider(isOn);
    // The animated path switches the tween on before giving it a target; the immediate path sets
    // the state without this.
    _tween->SetEnabled(true);
    _tween->SetIsOn(isOn);
}

void UserInfoManager::SetDisplayImmediate(bool isOn) {
    SetEnableCollider(isOn);
    _tween->SetOnImmediate(isOn);
}

void UserInfoManager::SetEnableCollider(bool enable) {
    _canvas->interactable = enable;
    _canvas->blocksInput = enable;
}

} // namespace drevan
