#pragma once

#include "api/response_code.h"
#include "engine/core/event.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/title.h"

namespace drevan {

class Button;
class FlexibleDialog;
class InputField;
class Text;
struct Response_inherit_input;
struct Response_inherit_issue;

/// The transfer by code: it shows a new code on the old device, or takes one on the new device.
/// It closes as soon as one of its two views opens, so they must not be its children.
class TitleInherit : public HomeUIBase {
public:
    /// Gets true for the view that shows a code, and false for the one that takes a code.
    using DelegateSetInheritMode = Callback<void(bool)>;

    static constexpr size_t MAX_INHERITED_CODE = 16;
    static constexpr size_t MAX_USER_ID = 12;

    virtual void SetData(Callback<void()> onBackCallback);
    /// Chooses the view.
    void OnLogin(const DelegateSetInheritMode& onNextTransitTo);
    void OpenInheritIssue(const DelegateSetInheritMode& onNextTransitTo, int tutorialId);
    void UpdateCode(const std::string& newCode);
    void UpdateEnterEnable();

    void OnChangeUserId() { UpdateEnterEnable(); }
    void OnChangeInheritedCode() { UpdateEnterEnable(); }
    void OnClickEnter();
    void OnClickCopy();
    void OnClickBack();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_TitleInherit; }
    void Open() override;
    void Close() override;

private:
    COMPONENT(TitleInherit, HomeUIBase);
    bool CanEnter() const;
    void OnIssueFailed(ResponseCode result, int tutorialId);
    void OnEntered(ResponseCode result, std::shared_ptr<Response_inherit_input> response);

protected:
    Ref<SceneObject> IssueDialog;
    Ref<SceneObject> ContinueDialog;
    Ref<Text> textUserId;
    Ref<Text> textInheritCode;
    Ref<InputField> inputInheritedCode;
    Ref<InputField> inputUserId;
    Ref<Text> textTitle;
    Ref<Text> textDesc;
    Ref<Button> enterButton;

private:
    std::string id;
    std::string uuid;
    /// A request or a page change is running.
    bool semapho = false;
    Ref<FlexibleDialog> alertDialog;
};

/// The view that shows a code.
class TitleInheritIssue : public UIBase {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_TitleInheritIssue; }
    void BackKeyClose() override { _event(); }

private:
    COMPONENT(TitleInheritIssue, UIBase);
    Event<> _event;
};

/// The view that takes a code.
class TitleInheritContinue : public UIBase {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_TitleInheritContinue; }
    void BackKeyClose() override { _event(); }

private:
    COMPONENT(TitleInheritContinue, UIBase);
    Event<> _event;
};

/// Makes this device that account's, and says so in a dialog that restarts the game.
void TakeOverAccount(const std::string& userId, const std::string& uuid);

} // namespace drevan
