#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;

/// The choice between the two kinds of transfer, on the title and in the menu. Its layout is "title/transfer/menu".
class InheritMenu : public Component {
public:
    void SetText(bool isTitle);
    void SetCallback(Callback<void()> codeInherit, Callback<void()> facebookInherit, Callback<void()> close);

    void OnClickOpenCodeInherit() { Press(_codeInheritOpenCallback); }
    void OnClickOpenFacebookInherit() { Press(_facebookInheritOpenCallback); }
    void OnClickClose() { Press(_closeCallback); }

private:
    COMPONENT(InheritMenu, Component);
    static void Press(const Callback<void()>& callback);

    Ref<Text> _titleText;
    Ref<Text> _codeInheritText;
    Ref<Text> _fbInheritText;
    Ref<Text> _closeButtonText;
    Callback<void()> _codeInheritOpenCallback;
    Callback<void()> _facebookInheritOpenCallback;
    Callback<void()> _closeCallback;
};

} // namespace drevan
