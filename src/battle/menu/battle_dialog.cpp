/*
 * Fills and opens a battle dialog with a message, a give-up button, three volume sliders and a
 * choice of answer buttons. CreateCloseDialog and CreateYesNoDialog set the captions and the
 * button mode, then share CreateDialog for the rest. Answer and onClickGiveUp each call their
 * stored callback and then close the dialog, and do nothing once it is closing.
 */
#include "battle/menu/battle_dialog.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/slider.h"

namespace drevan {

SCHEMA(BattleDialog,
       FIELDS(_giveUpMessage, _giveUpButtonText, _bgmSlider, _seSlider, _cvSlider, _closeObjButton, _yesObjButton,
              _noObjButton, _closeButtonText, _yesButtonText, _noButtonText),
       HANDLERS(onClickClose, onClickNo, onClickYes, onClickGiveUp));

void BattleDialog::CreateCloseDialog(const std::string& message, const std::string& giveUpButtonText,
                                     const std::string& buttonText, Callback<void()> onClickGiveUp,
                                     Callback<void(int)> onClick) {
    _closeButtonText->SetText(buttonText.empty() ? Localize("HO_BTN_04") : buttonText);
    // Must be set before CreateDialog, which ends by choosing the visible buttons from it.
    _buttonMode = ButtonMode::Close;
    CreateDialog(message, giveUpButtonText, std::move(onClickGiveUp), std::move(onClick));
}

void BattleDialog::CreateYesNoDialog(const std::string& message, const std::string& giveUpButtonText,
                                     const std::string& leftButtonText, const std::string& rightButtonText,
                                     Callback<void()> onClickGiveUp, Callback<void(int)> onClick) {
    // Left is No and right is Yes. An empty caption falls back to the localized default.
    _noButtonText->SetText(leftButtonText.empty() ? Localize("BAT_GIVEUP_NO") : leftButtonText);
    _yesButtonText->SetText(rightButtonText.empty() ? Localize("BAT_GIVEUP_YES") : rightButtonText);
    _buttonMode = ButtonMode::YesNo;
    CreateDialog(message, giveUpButtonText, std::move(onClickGiveUp), std::move(onClick));
}

void BattleDialog::CreateDialog(const std::string& message, const std::string& giveUpButtonText,
                                Callback<void()> onClickGiveUp, Callback<void(int)> onClick) {
    Open();
    _giveUpMessage->SetText(message);
    _giveUpButtonText->SetText(giveUpButtonText);
    _onClickGiveUp = std::move(onClickGiveUp);
    _onClickCallBack = std::move(onClick);
    SoundManager& sound = Sound();
    const std::pair<Ref<Slider>, void (SoundManager::*)(float)> sliders[] = {
        {_bgmSlider, &SoundManager::SetBgmVolume},
        {_seSlider, &SoundManager::SetSeVolume},
        {_cvSlider, &SoundManager::SetCvVolume},
    };
    // Set quietly because a dialog opened before still has its old listeners here, and a reported
    // change would write the volume straight back to the sound manager.
    _bgmSlider->SetValueQuietly(sound.GetBgmVolume());
    _seSlider->SetValueQuietly(sound.GetSeVolume());
    _cvSlider->SetValueQuietly(sound.GetCvVolume());
    for (const auto& [slider, store] : sliders) {
        // Without this, each opening would add one more listener to the same slider.
        slider->onValueChanged.RemoveListeners();
        // `store` is copied into the listener, since the table of sliders is gone by the time the
        // player moves one.
        slider->onValueChanged.Add([store](float volume) { (Sound().*store)(volume); });
    }
    ChangeButtonActive();
}

// Each mode listed sets all three buttons, so nothing is left over from an earlier opening in
// another mode. Any other value leaves them as they are.
void BattleDialog::ChangeButtonActive() {
    switch (_buttonMode) {
    case ButtonMode::Close:
        _closeObjButton->SetActive(true);
        _yesObjButton->SetActive(false);
        _noObjButton->SetActive(false);
        break;
    case ButtonMode::YesNo:
        _closeObjButton->SetActive(false);
        _yesObjButton->SetActive(true);
        _noObjButton->SetActive(true);
        break;
    case ButtonMode::YesNoClose:
        _closeObjButton->SetActive(true);
        _yesObjButton->SetActive(true);
        _noObjButton->SetActive(true);
        break;
    default: break;
    }
}

void BattleDialog::SetTextAnchor(TextAlign anchor) {
    _giveUpMessage->SetAlign(anchor);
}

void BattleDialog::Answer(ClickType type) {
    if (isClosing()) {
        return;
    }
    if (_onClickCallBack) {
        // The callback may fill this dialog again and so replace _onClickCallBack while it is
        // still running; the copy keeps it alive until it returns.
        const Callback<void(int)> callback = _onClickCallBack;
        callback(int(type));
    }
    Close();
}

// Giving up has its own callback: _onClickCallBack is not told about it.
void BattleDialog::onClickGiveUp() {
    if (isClosing()) {
        return;
    }
    if (_onClickGiveUp) {
        const Callback<void()> callback = _onClickGiveUp;
        callback();
    }
    Close();
}

} // namespace drevan
