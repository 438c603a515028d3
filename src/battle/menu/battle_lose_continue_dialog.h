#pragma once

#include "ui/dialogs/dialog_base.h"

namespace drevan {

class Text;

/// The offer of a continue after a defeat, with a button to the legal notice of the stones spent. It answers 0 to
/// continue and 1 otherwise, the back key included.
class BattleLoseContinueDialog final : public DialogBase {
public:
    void CreateDialog(const std::string& message, Callback<void(int)> onClick, Callback<void()> onDetail);
    void onClickYes() override;
    void onClickNo() override;
    void onClickClose() override { onClickNo(); }
    void onClickDetile();
    void BackKeyClose() override { onClickNo(); }

private:
    COMPONENT(BattleLoseContinueDialog, DialogBase);
    void Answer(int answer);

    Ref<Text> _giveUpMessage;
    Ref<SceneObject> _detailjButton;
    Ref<SceneObject> _yesObjButton;
    Ref<SceneObject> _noObjButton;
    Callback<void(int)> _onClickCallBack;
    Callback<void()> _onClickDetail;
};

} // namespace drevan
