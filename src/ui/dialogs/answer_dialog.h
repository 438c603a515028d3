#pragma once

#include "engine/ui/text.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/dialogs/dialog_button.h"

namespace drevan {

/// Base of the dialogs with a title and a row of close, no and yes. A press is reported first, and then closes.
class AnswerDialog : public DialogBase {
public:
    /// Gets a `ClickType`: `if (button == ClickType::Yes)`.
    using OnClick = Callback<void(int)>;

    void onClickClose() override { Answer(ClickType::Close); }
    void onClickNo() override { Answer(ClickType::No); }
    void onClickYes() override { Answer(ClickType::Yes); }

protected:
    /// The captions of the general dialogs that do not follow the language.
    static constexpr const char* kFixedNo = "いいえ";
    static constexpr const char* kFixedYes = "はい";

    /// None for the size types that leave a window as it is.
    static std::optional<Vec2> WindowSize(DialogSizeType sizeType);

    // These choose the button mode and its captions, from left to right.
    void UseButtons(std::string close);
    void UseButtons(std::string no, std::string yes);
    void UseButtons(std::string close, std::string no, std::string yes);

    /// Shows the buttons of the mode. `NoButton` leaves them as they are.
    void ChangeButtonActive();
    /// The title's row, if there is one, shows only for a title with something in it.
    void ShowTitle(const std::string& title);

    Ref<UiRect> _titleRect;
    Ref<Text> _title;
    DialogButton _closeObjButton;
    DialogButton _yesObjButton;
    DialogButton _noObjButton;
    OnClick _onClickCallBack;
    /// Whether yes closes the dialog too.
    bool _isClickClose = true;

private:
    COMPONENT(AnswerDialog, DialogBase);
    void Answer(ClickType button);
};

} // namespace drevan
