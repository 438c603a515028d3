#pragma once

#include "data/save/party_mode.h"
#include "engine/scene/component.h"
#include "ui/input/ui_gesture.h"

namespace drevan {

class UiRect;

/// What every drag-to-swap dialog of a deck page shares: it opens and closes, reads the fingers while open, moves the
/// dragged icon after the finger, and leaves the rules to a subclass. A second finger cancels a drag.
///
/// It is shown by switching its content on and off, in front of the page's party card; the page's swap button is lit
/// for as long as it shows.
class PartySwapCharaDialogBase : public Component {
public:
    NESTED_ENUM(DialogState, Close, Open);

    using SwapCallback = Callback<void(int swapPos, int targetPos)>;

    void SetBaseData(PartyMode partyMode, SwapCallback onSwapUnit, Callback<void(bool)> onClose);
    /// Closed, with this to call when the swap button opens it.
    void SetOpenCallback(Callback<void()> callback);
    void SetActiveContent(bool isActive);
    bool IsContentActive() const;
    DialogState state() const { return _state; }

    /// The page's swap button: opens, or closes when open.
    void OnPartyUnitSelectMode();
    void Open();
    void Close();
    /// Shows every slot as the deck holds it; a subclass also puts back what it previews elsewhere.
    virtual void ResetUnitIcon(bool isResetAlpha) { ResetAllUnitIcon(isResetAlpha); }
    virtual void Reset();
    bool IsSingleTouch() const { return _gesture.inputData().TouchCount == 1; }

    // Set-up by the page.
    void SetCloseCallback(Callback<void(bool)> callback) { _closeCallback = std::move(callback); }
    void SetSwapCallback(SwapCallback callback) { _swapUnitCallback = std::move(callback); }
    void SetPartyMode(PartyMode mode) { _partyMode = mode; }
    void SetTargetPos(int pos) { _swapTargetPosIndex = pos; }

    virtual void ResetAllUnitIcon(bool isResetAlpha) = 0;
    virtual void InitAllUnitIcon() = 0;
    /// Starts dragging the unit at that place; false when no drag starts.
    virtual bool SelectEditUnit(int partyPos, int supportPos) = 0;
    /// Marks which slots may take the unit at `partyPos`.
    virtual void UpdateIconEnable(int partyPos, int supportPos) = 0;
    /// Puts the drag icon at a place relative to the canvas's centre.
    virtual void UpdateSwapIconPos(Vec2 pos) = 0;
    virtual void EndSwipe() = 0;

protected:
    /// The finger in canvas units from the canvas's centre.
    Vec2 TouchInCanvas(Vec2 screenPosition) const;
    /// Sizes `slot` as the card's `icon` and sets it over it, whichever size of card the page shows.
    static void CoverIcon(SceneObject& slot, const UiRect& icon);

    Ref<SceneObject> _swapMoveUnitIconTemplate;
    Ref<SceneObject> _dialogActiveObj;
    /// The swap button's lit look, shown with the content.
    Ref<SceneObject> _openLook;
    Ref<SceneObject> _content;
    Ref<UiRect> _canvasRect;
    PartyMode _partyMode = PartyMode::QuestSelect;
    SwapCallback _swapUnitCallback;
    Callback<void()> _openCallback;
    Callback<void(bool)> _closeCallback;
    /// 1 to 6; 0 when none.
    int _swapSelectPosIndex = 0;
    /// 1 to 6 under the drag icon; 0 or -1 when none.
    int _swapTargetPosIndex = 0;
    Vec2 _touchPos{0};
    bool _lastTouch = false;
    DialogState _state = DialogState::Close;
    Zb::UIGesture _gesture;

private:
    COMPONENT(PartySwapCharaDialogBase, Component);
    void OnFrame() override;
    void UpdateInput();
    void UpdateMove();
};

} // namespace drevan
