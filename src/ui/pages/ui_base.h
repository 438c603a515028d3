#pragma once

#include "ui/lists/scroll_manager_item.h"
#include "ui/pages/i_manager_page_base.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

/// Base of every screen panel. It names its modes, opens and closes with its page, and answers the back key.
class UIBase : public ScrollManagerItem {
public:
    UIBase();

    /// Every active panel hears the key, so a screen turns this off on those that must not react.
    bool IsBackKeyEnable = true;

    virtual bool isOnTransitMode(TransitMode transitMode) const { return false; }
    /// At every change to one of its modes, also when it is open already.
    virtual void Open() { object().SetActive(true); }
    /// Hides it at once. After an override that leaves it active, the page hides it when its tweens have run out.
    virtual void Close() { object().SetActive(false); }
    /// The back key, when no dialog took it.
    virtual void BackKeyClose() {}
    /// The guide pop-ups of the page have ended.
    virtual void OnFinishDescription() {}

    // Called by its host and its page.
    void SetMpb(Ref<Vosk::IManagerPageBase> mpb) { _mpb = mpb; }
    void onStarted(TransitMode transitMode, TransitMode previousTransitMode);
    void onFinished() { _isStarted = false; }

    /// The mode from which it was entered the first time.
    TransitMode previousTransitMode() const { return _previousTransitMode; }
    void SetPreviousTransitMode(TransitMode mode) { _previousTransitMode = mode; }
    bool IsMpb() const { return bool(_mpb); }
    /// The host has only just changed its mode.
    bool IsProcessing() const { return _mpb && _mpb->IsProcessTransit(); }
    bool IsEnableBack() const { return IsBackKeyEnable && IsAtRest(); }
    /// No call, transition, page change or dialog is under way.
    bool IsStable() const;

    void UpdateBackKey();
    /// Offers the back key to the dialogs. True when the panel is not to have it.
    static bool CheckCloseSystemDialog();
    /// An overlay above every panel, such as a development build's menu, that is offered the back key after the
    /// dialogs and before any panel: `take` closes what it shows and answers true, or answers false when closed.
    static void SetBackKeyOverlay(Callback<bool()> take);
    /// The back key of this frame has done its work elsewhere, as closing an open list: no page hears it.
    static void UseBackKeyInThisFrame();
    /// For a back button: `BackKeyClose`, when the back key would be heard.
    void OnClickBackButton();

    /// An override calls this, or the panel does not hear the back key.
    void OnFrame() override { UpdateBackKey(); }
    void Cleanup() override;

protected:
    Ref<Vosk::IManagerPageBase> _mpb;
    Callback<void()> _onBackCallback;
    bool _isStarted = false;

private:
    COMPONENT(UIBase, ScrollManagerItem);
    bool IsAtRest() const;

    TransitMode _previousTransitMode;
};

namespace InputManager {

/// True for the whole frame.
bool IsInputBackKey();

} // namespace InputManager

} // namespace drevan
