/*
 * Shows the transfer menu with its explanation in a message box, and passes the menu's choices to
 * the callbacks given to Initialize.
 */
#include "title/transfer/title_inherit_top.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "home/transfer/inherit_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/widgets/template_create.h"

namespace drevan {

SCHEMA(TitleInheritTop, FIELDS(_inheritMenuCreate));

void TitleInheritTop::Initialize(Callback<void()> codeInherit, Callback<void()> fbInherit, Callback<void()> onClose) {
    // Created on the first call only; the callbacks below are replaced each time.
    if (!_inheritMenu) {
        _inheritMenu = _inheritMenuCreate->Create()->GetComponent<InheritMenu>();
    }
    _closeCallback = std::move(onClose);
    // The menu gets OnClose rather than the caller's callback, so that closing plays the cancel
    // sound first.
    _inheritMenu->SetCallback(std::move(codeInherit), std::move(fbInherit), Bind(&TitleInheritTop::OnClose));
}

void TitleInheritTop::Open() {
    Super::Open();
    _inheritMenu->SetText(true);
    MessageBox{DialogSizeType::L, TextAlign::TopLeft, Localize("BO_IHT_DCT_TIT_01"), Localize("BO_IHT_DCT_TXT_02")}
        .Show();
}

void TitleInheritTop::OnClose() {
    Sound().PlaySeCancel();
    _closeCallback();
}

} // namespace drevan
