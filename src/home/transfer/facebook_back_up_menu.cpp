/*
 * Fills the texts of the social login window and sends its button to the login or the logout
 * action. In the menu, `_isLogined` decides both the button's label and which action a press
 * takes. `SetCallback` has to come before the first press, since a press calls what it stored.
 */
#include "home/transfer/facebook_back_up_menu.h"

#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(FacebookbackUpMenu,
       FIELDS(_titleText, _infoText, _warrningText, _connectWarrningText, _closeText, _facebookButtonText,
              _loginStateText, _loginStateBg),
       HANDLERS(OnClickFacebook, OnClickClose));

void FacebookbackUpMenu::SetStatus(bool isTitle, bool status) {
    _titleText->SetText(Localize(isTitle ? "BO_FB_IHT_01" : "BO_FB_BUCKUP_01"));
    _infoText->SetText(Localize(isTitle ? "BO_FB_IHT_02" : "BO_FB_BUCKUP_02"));
    _warrningText->SetText(Localize("BO_FB_CAU_01"));
    _connectWarrningText->SetText(Localize("BO_FB_CAU_02"));
    _closeText->SetText(Localize("TI_TAKEOVER_04"));
    // The title shows no login state and ignores `status`, so `_isLogined` keeps its value, false
    // from the start, and the button logs in.
    if (isTitle) {
        _facebookButtonText->SetText(Localize("BO_FB_IHT_login_01"));
        _loginStateBg->SetEnabled(false);
        _loginStateText->object().SetActive(false);
    } else {
        SetLoginState(status);
    }
}

void FacebookbackUpMenu::SetLoginState(bool isLogined) {
    _isLogined = isLogined;
    _facebookButtonText->SetText(Localize(isLogined ? "BO_FB_IHT_login_03" : "BO_FB_IHT_login_02"));
    _loginStateText->SetText(Localize(isLogined ? "BO_FB_STATE_01" : "BO_FB_STATE_02"));
}

void FacebookbackUpMenu::SetCallback(Callback<void()> closeCallback, Action facebookCallback,
                                     Action logoutFaceboolCallback) {
    _closeCallback = std::move(closeCallback);
    _facebookCallback = std::move(facebookCallback);
    _logoutFaceboolCallback = std::move(logoutFaceboolCallback);
}

void FacebookbackUpMenu::OnClickFacebook() {
    const Action& action = _isLogined ? _logoutFaceboolCallback : _facebookCallback;
    // The new state is worked out at the press but applied only when the action reports success.
    // Logged out, a press passes on `SetLoginState(true)`; if the login fails, label and state
    // stay as they were.
    action(Bind(&FacebookbackUpMenu::SetLoginState, !_isLogined));
}

} // namespace drevan
