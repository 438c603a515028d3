/*
 * Drives a drag-and-drop dialog: while it is open, a single moving finger moves the dragged icon,
 * and the end of the touch is handed to the subclass through EndSwipe. The swap button runs Open
 * or Close, which call the page's callbacks and then change the state that OnFrame tests. The drop
 * rules and the icons themselves belong to the subclass's overrides.
 */
#include "party/swap/party_swap_chara_dialog_base.h"

#include "assets/sound/sound_manager.h"
#include "engine/device/screen.h"
#include "engine/scene/ui_rect.h"

#include <array>

namespace drevan {

SCHEMA(PartySwapCharaDialogBase, FIELDS(_swapMoveUnitIconTemplate, _dialogActiveObj, _openLook, _content, _canvasRect),
       HANDLERS(OnPartyUnitSelectMode));

namespace {

// Corners 0 and 2 lie diagonally opposite, so their average is the middle wherever the pivot is.
Vec3 WorldMiddle(const UiRect& rect) {
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace

void PartySwapCharaDialogBase::CoverIcon(SceneObject& slot, const UiRect& icon) {
    // The size comes first: resizing may shift the slot's middle about its pivot, and the move
    // below is measured from the middle after it.
    slot.rect()->SetSize(icon.size());
    slot.SetPosition(slot.position() + WorldMiddle(icon) - WorldMiddle(*slot.rect()));
}

void PartySwapCharaDialogBase::SetBaseData(PartyMode partyMode, SwapCallback onSwapUnit, Callback<void(bool)> onClose) {
    _closeCallback = std::move(onClose);
    _partyMode = partyMode;
    _swapUnitCallback = std::move(onSwapUnit);
    InitAllUnitIcon();
    _swapTargetPosIndex = 0;
}

void PartySwapCharaDialogBase::SetOpenCallback(Callback<void()> callback) {
    _state = DialogState::Close;
    _openCallback = std::move(callback);
}

void PartySwapCharaDialogBase::SetActiveContent(bool isActive) {
    _dialogActiveObj->SetActive(isActive);
    if (_openLook) {
        _openLook->SetActive(isActive);
    }
}

bool PartySwapCharaDialogBase::IsContentActive() const {
    return _dialogActiveObj->active();
}

void PartySwapCharaDialogBase::OnPartyUnitSelectMode() {
    Sound().PlaySeOk();
    if (_state == DialogState::Open) {
        return Close();
    }
    Open();
}

void PartySwapCharaDialogBase::Open() {
    if (_openCallback) {
        // A copy is called, so the callback may replace the member while it runs.
        const auto open = _openCallback;
        open();
        _state = DialogState::Open;
    }
}

void PartySwapCharaDialogBase::Close() {
    EndSwipe();
    SetActiveContent(false);
    if (_closeCallback) {
        const auto close = _closeCallback;
        close(true);
        _state = DialogState::Close;
    }
}

void PartySwapCharaDialogBase::Reset() {
    ResetAllUnitIcon(true);
    EndSwipe();
}

void PartySwapCharaDialogBase::OnFrame() {
    if (_state != DialogState::Close) {
        UpdateInput();
    }
}

void PartySwapCharaDialogBase::UpdateInput() {
    _gesture.Update();
    const bool touched = _gesture.inputData().IsTouch;
    if (touched) {
        UpdateMove();
    }
    if (_lastTouch && !touched) {
        EndSwipe();
    }
    _lastTouch = touched;
}

Vec2 PartySwapCharaDialogBase::TouchInCanvas(Vec2 screenPosition) const {
    // With a canvas 800 wide, a converted x of 0.25 gives 200; the edges that UpdateMove tests are
    // at 400 either side.
    return Zb::DataInput::ConvertWorldPosition(screenPosition) * _canvasRect->size();
}

void PartySwapCharaDialogBase::UpdateMove() {
    const Zb::DataInput& input = _gesture.inputData();
    if (input.TouchCount == 1 && input.TouchPhase[0] == FingerPhase::Moved) {
        _touchPos = TouchInCanvas(input.TouchPos[0]);
        const Vec2 half = _canvasRect->size() * 0.5f;
        // Outside the canvas the icon keeps its last place inside it.
        if (std::abs(_touchPos.x) <= half.x && std::abs(_touchPos.y) <= half.y) {
            UpdateSwapIconPos(_touchPos);
        }
    } else if (input.TouchCount >= 2) {
        // The preview goes too: the deck behind it has not changed.
        ResetUnitIcon(true);
        EndSwipe();
    }
}

} // namespace drevan
