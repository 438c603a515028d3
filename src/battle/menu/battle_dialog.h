#pragma once

#include "engine/ui/text.h"
#include "ui/dialogs/dialog_base.h"

namespace drevan {

class Slider;

/// A dialog of the battle: a message, a give-up button, and sliders for the music, effect and voice volumes, which
/// take effect as they move.
class BattleDialog final : public DialogBase {
public:
    /// Without `buttonText` the button says close.
    void CreateCloseDialog(const std::string& message, const std::string& giveUpButtonText,
                           const std::string& buttonText, Callback<void()> onClickGiveUp, Callback<void(int)> onClick);
    /// Without the texts the buttons say no (left) and yes (right).
    void CreateYesNoDialog(const std::string& message, const std::string& giveUpButtonText,
                           const std::string& leftButtonText, const std::string& rightButtonText,
                           Callback<void()> onClickGiveUp, Callback<void(int)> onClick);
    void ChangeButtonActive();
    void SetTextAnchor(TextAlign anchor);
    void onClickClose() override { Answer(ClickType::Close); }
    void onClickNo() override { Answer(ClickType::No); }
    void onClickYes() override { Answer(ClickType::Yes); }
    void onClickGiveUp();

private:
    COMPONENT(BattleDialog, DialogBase);
    void CreateDialog(const std::string& message, const std::string& giveUpButtonText, Callback<void()> onClickGiveUp,
                      Callback<void(int)> onClick);
    void Answer(ClickType type);

    Ref<Text> _giveUpMessage;
    Ref<Text> _giveUpButtonText;
    Ref<Slider> _bgmSlider;
    Ref<Slider> _seSlider;
    Ref<Slider> _cvSlider;
    Ref<SceneObject> _closeObjButton;
    Ref<SceneObject> _yesObjButton;
    Ref<SceneObject> _noObjButton;
    Ref<Text> _closeButtonText;
    Ref<Text> _yesButtonText;
    Ref<Text> _noButtonText;
    Callback<void()> _onClickGiveUp;
    Callback<void(int)> _onClickCallBack;
};

} // namespace drevan
