/*
 * Fills a menu of two transfer choices and a close button with localized text, and routes each
 * button to a callback given through SetCallback. The click handlers in the header share Press,
 * which adds the confirm sound.
 */
#include "home/transfer/inherit_menu.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(InheritMenu, FIELDS(_titleText, _codeInheritText, _fbInheritText, _closeButtonText),
       HANDLERS(OnClickOpenCodeInherit, OnClickOpenFacebookInherit, OnClickClose));

void InheritMenu::SetText(bool isTitle) {
    _titleText->SetText(Localize(isTitle ? "BO_FB_IHT_MENU_01" : "BO_FB_IHT_MENU_03"));
    _codeInheritText->SetText(Localize("BO_IHT_01"));
    _fbInheritText->SetText(Localize(isTitle ? "BO_FB_IHT_MENU_02" : "BO_FB_IHT_MENU_04"));
    _closeButtonText->SetText(Localize("TI_TAKEOVER_04"));
}

void InheritMenu::SetCallback(Callback<void()> codeInherit, Callback<void()> facebookInherit, Callback<void()> close) {
    _codeInheritOpenCallback = std::move(codeInherit);
    _facebookInheritOpenCallback = std::move(facebookInherit);
    _closeCallback = std::move(close);
}

// The sound is requested first, so it does not depend on what the callback does to the menu.
void InheritMenu::Press(const Callback<void()>& callback) {
    Sound().PlaySeOk();
    callback();
}

} // namespace drevan
