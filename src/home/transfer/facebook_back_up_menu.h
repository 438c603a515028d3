#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Image;
class Text;

/// The window of the social login, on the title and in the menu. Its layout is "title/transfer/social".
class FacebookbackUpMenu : public Component {
public:
    /// Gets what to call once it has succeeded.
    using Action = Callback<void(Callback<void()>)>;

    void SetStatus(bool isTitle, bool status);
    void SetLoginState(bool isLogined);
    void SetCallback(Callback<void()> closeCallback, Action facebookCallback, Action logoutFaceboolCallback);

    void OnClickFacebook();
    void OnClickClose() { _closeCallback(); }

private:
    COMPONENT(FacebookbackUpMenu, Component);

    Ref<Text> _titleText;
    Ref<Text> _infoText;
    Ref<Text> _warrningText;
    Ref<Text> _connectWarrningText;
    Ref<Text> _closeText;
    Ref<Text> _facebookButtonText;
    Ref<Text> _loginStateText;
    Ref<Image> _loginStateBg;
    Callback<void()> _closeCallback;
    Action _facebookCallback;
    Action _logoutFaceboolCallback;
    bool _isLogined = false;
};

} // namespace drevan
