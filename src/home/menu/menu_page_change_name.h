#pragma once

#include "api/response_code.h"
#include "ui/input/name_rules.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/menu.h"

namespace drevan {

class FlexibleDialog;
class InputField;
class Text;

/// The page on which the player's name is changed, by the rules that all typed names follow.
class MenuPageChangeName : public HomeUIBase, public NameRules {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuChangeName; }
    void Open() override;
    void BackKeyClose() override { OnClickClose(); }

    void OnClickClose();
    void OnEndInputText(const std::string& text);
    void OnEnterPlayerName();
    void OnConfirmNameDialog(bool ok, const std::string& checkedName, ResponseCode rescode);
    void FocusInput();

private:
    COMPONENT(MenuPageChangeName, HomeUIBase);
    void OnBegin() override;
    void ChangeName(const std::string& name);
    /// The message of a name that the server would not take, after which the field is emptied for another.
    void ShowNameRefused(const std::string& name, ResponseCode rescode);

    Ref<Text> inputUserNameText;
    Ref<InputField> inputField;
};

} // namespace drevan
