#pragma once

#include "api/login/login.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class BootTermsAndConditions;
class LoginBonusManager;
class Text;
class TitleRegisterNewPlayer;
struct CLoginBonus;
struct Response_login_loginbonus_get;

/// The steps of the login that need the player. The top page decides their order.
class TitleLoginScreen : public UIBase {
public:
    /// `onSignup` is called with true after a sign-up.
    void SetData(Callback<void(bool)> onSignup) { onCompSignup = std::move(onSignup); }

    bool isOnTransitMode(TransitMode mode) const override;
    void Open() override;

    /// Shows the terms. The answer goes to `OnAgreeCondition` unless another callback is given.
    void DisplayConditionForSignup(Callback<void(bool)> onYesNo = {});
    static void OnAgreeCondition(bool agree);
    /// `onClose` also runs when the consent page cannot be reached, but not when the player backs out.
    void DisplayGDPR(Callback<void()> onClose);
    void DisplayNewsWebView(Callback<void()> onCheckNews) const;
    void DisplayLoginBonus(const Response_login_loginbonus_get& all_bonus, Callback<void()> onComp);

    // The sign-up (title_login_screen_signup.cpp).

    void RegisterNewPlayer();
    void OnEnterPlayerName();
    void OnConfirmNameDialog(bool ok, const std::string& checkedName, ResponseCode rescode);
    void ExecuteSignup();

private:
    COMPONENT(TitleLoginScreen, UIBase);
    Routine ShowRegistration();
    void OnSignup(BootLoginResultCode result);
    Routine PreloadBonusImages(std::vector<CLoginBonus> bonuses);
    Routine BonusSequence(Response_login_loginbonus_get all_bonus, Callback<void()> onComp);

    Ref<Text> inputUserNameText;
    Ref<Text> messageText;
    Ref<BootTermsAndConditions> termsAndConditionsManager;
    Ref<LoginBonusManager> loginBonusManager;
    Ref<TitleRegisterNewPlayer> titleRegisterNewPlayer;
    Ref<SceneObject> nameDialog;

    /// A name check or a sign-up is running.
    bool _busy = false;
    std::string _userName;
    Callback<void(bool)> onCompSignup;
    /// The player has signed up in this scene, and is spared the news.
    bool rookiePlayer = false;
    bool bonusDlgEnd = false;
};

} // namespace drevan
