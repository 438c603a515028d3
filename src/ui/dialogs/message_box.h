#pragma once

#include "ui/dialogs/flexible_dialog.h"

namespace drevan {

/// A text dialog that is yet to be filled.
Ref<FlexibleDialog> CreateAlignedDialog(DialogSizeType size, TextAlign anchor = TextAlign::Center);

/// A dialog with one button: `MessageBox{.message = text}.Show(onClose)`.
struct MessageBox {
    DialogSizeType size = DialogSizeType::S;
    TextAlign anchor = TextAlign::Center;
    std::string title;
    std::string message;
    std::string buttonKey = "HO_BTN_04";
    /// The message shown as written, angle brackets and all: for one that holds what a player typed.
    bool plain = false;

    Ref<FlexibleDialog> Show(Callback<void()> onClose = {}) const;
};

/// The text of a key, or `builtIn` when the string table lacks it.
std::string LocalizeOr(std::string_view key, std::string_view builtIn);

} // namespace drevan
