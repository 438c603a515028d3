/*
 * Wraps the making of a one-button text dialog into a single call, with the window's size and the
 * text's anchor set before the builder fills and opens it.
 */
#include "ui/dialogs/message_box.h"

#include "data/text/localize.h"
#include "data/text/localized_strings.h"

namespace drevan {

Ref<FlexibleDialog> CreateAlignedDialog(DialogSizeType size, TextAlign anchor) {
    const auto dialog = DialogManager::CreateDialog(size);
    dialog->SetTextAnchor(anchor);
    return dialog;
}

Ref<FlexibleDialog> MessageBox::Show(Callback<void()> onClose) const {
    const auto dialog = CreateAlignedDialog(size, anchor);
    if (plain) {
        dialog->SetMessagePlain();
    }
    // `onClose` is copied into the handler, which may run long after this box is gone.
    dialog->CreateCloseDialog(title, message, Localize(buttonKey), [onClose](int) { onClose(); });
    return dialog;
}

std::string LocalizeOr(std::string_view key, std::string_view builtIn) {
    return LocalizedStrings::Get().Find(key).value_or(std::string(builtIn));
}

} // namespace drevan
