#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;

/// The offer to restore souls, placed on the screens that spend them. Yes leads to the shop's soul recovery.
class SoulRecovertDialog : public Component {
public:
    void SetData(const std::string& message, Callback<void()> onClickYes, Callback<void()> onClickNo,
                 Callback<void()> onClickDetail);
    void OnClickYes();
    void OnClickNo();
    /// The dialog stays open.
    void OnClickDetail();
    /// Closing a prompt that is already hidden does nothing.
    void Close();

private:
    COMPONENT(SoulRecovertDialog, Component);

    Ref<Text> messageText;
    Callback<void()> _onClickYesCallback;
    Callback<void()> _onClickNoCallback;
    Callback<void()> _onClickDetailCallback;
};

} // namespace drevan
