/*
 * Runs the unit detail view: opening and closing it, sliding its controls away from the portrait,
 * and offering previews, the favourite mark and the weapon-material alert. `_data` is the unit
 * shown, and the loading, preview and mark methods work from it. `Open` loads the portrait and
 * puts the controls in place, while `Close` shows the controls again before it resets the data.
 * The favourite and alert handlers write to `SaveData`, which is also where their marks are read
 * from when the view is filled.
 */
#include "assets/loaders/card_trimming.h"
#include "assets/sound/sound_manager.h"
#include "data/run/tutorial_state.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/animation/tweens.h"
#include "engine/scene/objects.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "shell/header/user_info_manager.h"
#include "shell/shared_objects_loaders.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/feature_dialogs.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/result.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/tween.h"
#include "units/detail/unit_detail.h"
#include "units/detail/unit_pages.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/mix_alert/mix_alert_button.h"
#include "units/params/chara_param.h"
#include "units/portraits/portrait2d_behavior.h"
#include "units/weapons/buildup_confirm_dialog.h"

namespace drevan {

namespace {

/// Bit m - 1 of the mask says whether mode m allows a preview.
bool ModeAllows(UnitDetail::DetailMode mode, unsigned mask) {
    // Modes count from 1 and bits from 0. With `kPreviewModes`, mode 3 reads bit 2, which is set,
    // and mode 2 reads bit 1, which is clear. Mode 0 gives bit -1, and the range test refuses it
    // before the shift, where a negative count would be undefined.
    const int bit = int(mode) - 1;
    return bit >= 0 && bit < 32 && ((mask >> unsigned(bit)) & 1U) != 0;
}

// The player's own units, friends', picture-book, gacha-top, point-shop and shop units.
constexpr unsigned kPreviewModes = 0x1D5;

} // namespace

bool UnitDetail::IsTutorialUser() {
    // The qualifier picks the free function; without it the member would call itself without end.
    return drevan::IsTutorialUser();
}

// Showing and hiding.

void UnitDetail::Open() {
    Super::Open();
    _isBackKeyHeld = false;
    // Cleared before the load below, which reads it, so a unit first appears in its ordinary
    // portrait.
    _isViewAwakePortrait = false;
    LoadCharacter2D();
    // Snaps the controls to their shown state, so that `OnShowUI` has no slide left to play; it
    // still has to run, to take the mask off.
    OnTweenOn();
    OnShowUI(false);
    ShowBars(false);
}

void UnitDetail::Close() {
    Super::Close();
    OnShowUI(false);
    ResetData();
    // `Open` hides the bars whatever this flag says; they come back here only when it is set.
    if (_isControlInfo) {
        ShowBars(true);
    }
}

void UnitDetail::ShowBars(bool show) {
    UserInfoManager::SetActive(show);
    SafeActive(PageFooter::FooterObj(), show);
}

// Remembers a back press made while going back is not allowed and carries it out on the first
// frame that allows it. Disabling the back key forgets the press. The frame that acts on it skips
// the base class's handling, so one press is not handled twice.
void UnitDetail::OnFrame() {
    if (!IsBackKeyEnable) {
        _isBackKeyHeld = false;
    } else if (InputManager::IsInputBackKey() && !IsEnableBack()) {
        _isBackKeyHeld = true;
    } else if (_isBackKeyHeld && IsEnableBack()) {
        _isBackKeyHeld = false;
        // A system dialog takes the press first; the view closes only if there was none to close.
        if (!CheckCloseSystemDialog()) {
            BackKeyClose();
        }
        return;
    }
    Super::OnFrame();
}

void UnitDetail::BackKeyClose() {
    Close();
    if (_onBackCallback) {
        Sound().PlaySeCancel();
        // Called through a copy, since the callback may open the view again and assign
        // `_onBackCallback` while it is still running.
        const auto back = _onBackCallback;
        back();
    }
}

bool UnitDetail::isOnTransitMode(TransitMode transitMode) const {
    switch (transitMode) {
    case transit::Home_HomeUnitDetail:
    case transit::Gasha_GashaUnitDetail:
    case transit::Gasha_GashaTopUnitDetail:
    case transit::Shop_PointShopUnitDetail:
    case transit::Result_ResultUnitDetail: return true;
    default: return false;
    }
}

// The mask takes input only while the controls are hidden: `OnHideUI` turns it on and `OnShowUI`
// turns it off.
void UnitDetail::SetEnableMask(bool enable) {
    _uiMask->interactable = enable;
    _uiMask->blocksInput = enable;
    _uiMask->object().SetActive(enable);
}

void UnitDetail::OnHideUI() {
    Sound().PlaySeOk();
    SetEnableMask(true);
    for (const Ref<Vosk::Tween>& tween : _uiTweenObj) {
        tween->SetIsOn(false);
    }
}

void UnitDetail::OnShowUI(bool playSe) {
    if (playSe) {
        Sound().PlaySeSwipe();
    }
    SetEnableMask(false);
    for (const Ref<Vosk::Tween>& tween : _uiTweenObj) {
        tween->SetIsOn(true);
    }
}

void UnitDetail::OnTweenOn() {
    for (const Ref<Vosk::Tween>& tween : _uiTweenObj) {
        tween->SetOnImmediate(true);
    }
}

void UnitDetail::OnTweenOff() {
    for (const Ref<Vosk::Tween>& tween : _uiTweenObj) {
        tween->SetOnImmediate(false);
    }
}

void UnitDetail::SetView(View view, bool isOn, bool animation) {
    std::vector<Ref<CanvasGroup>> groups;
    switch (view) {
    case View::UI: groups = {_uiRoot}; break;
    case View::Character: groups = {_charaRoot}; break;
    case View::All: groups = {_uiRoot, _charaRoot}; break;
    default: return;
    }
    for (const Ref<CanvasGroup>& group : groups) {
        if (!group) {
            return;
        }
        // The final alpha and input state are set at once, so they hold even without an animation
        // or an `AlphaTween`. The tween then only replays the change, from 0 to 1 when showing.
        group->SetAlpha(isOn ? 1 : 0);
        group->interactable = isOn;
        group->blocksInput = isOn;
        if (!animation) {
            continue;
        }
        if (const auto tween = group->object().GetComponent<AlphaTween>()) {
            tween->from = isOn ? 0 : 1;
            tween->to = isOn ? 1 : 0;
            tween->Restart();
        }
    }
}

// The portrait and the previews.

void UnitDetail::LoadCharacter2D() {
    if (!_data) {
        _charaImage->SetVisible(false);
        return;
    }
    _charaImage->SetVisible(true);
    // The awake portrait needs both the player's choice and a resource for it; otherwise the
    // ordinary one is loaded.
    const bool awake = _isViewAwakePortrait && _data->awakeResourceInfo;
    _charaImage->LoadPortrait(awake ? *_data->awakeResourceInfo : *_data->resourceInfo, TrimmingCardType::CharaDetail);
}

void UnitDetail::OnAwakePortrait() {
    Sound().PlaySeOk();
    _isViewAwakePortrait = !_isViewAwakePortrait;
    LoadCharacter2D();
}

void UnitDetail::OnPlay3DPreview() {
    Sound().PlaySeOk();
    if (!_data) {
        return;
    }
    LoaderHub().OnPlay3DCharaViewAdditive(_data->charaId(), nullptr, Bind([this] {
                                              // The unit is tested again because `_data` may have
                                              // been reset by the time this runs.
                                              if (_data) {
                                                  _charaImage->LoadPortrait(*_data, TrimmingCardType::CharaDetail);
                                              }
                                          }));
}

bool UnitDetail::IsDisp3DPreview(DetailMode mode) const {
    return _data && _data->masterInfo->CanBattle() && !IsTutorialUser() && LoaderHub().IsOpen3DCharaView() &&
           ModeAllows(mode, kPreviewModes);
}

// Wider than the 3D test: units for which `IsOrder()` holds qualify too, and the 3D view need not
// be open.
bool UnitDetail::IsDisp2DPreview(DetailMode mode) const {
    return _data && (_data->masterInfo->IsOrder() || _data->masterInfo->CanBattle()) && !IsTutorialUser() &&
           ModeAllows(mode, kPreviewModes);
}

bool UnitDetail::IsDispAwakePreview(DetailMode) const {
    return _data && _data->masterInfo->CanBattle() && !IsTutorialUser() && _data->isAwakePortrait();
}

void UnitDetail::OnClickBuildupInfo() {
    const Unit& unit = _data;
    if (!unit) {
        return;
    }
    // Area-fight values need both an order unit and that tab; every other case shows the battle
    // values.
    const bool areaFight = unit->masterInfo->IsOrder() && _tabMode == ViewTabMode::AreaFightStatus;
    if (const auto dialog = FeatureDialogs::CreateBuildupConfirmDialog()) {
        dialog->SetData(unit, areaFight ? BuildupConfirmDialog::UnitTypeMode::AreaFight
                                        : BuildupConfirmDialog::UnitTypeMode::Battle);
    }
}

// Favourite and weapon-material alert.

void UnitDetail::UpdateFavorite() {
    if (!IsPlayerUnitView()) {
        _favoriteAreaObj->SetActive(false);
        return;
    }
    _favoriteAreaObj->SetActive(true);
    const auto record = SaveData::Get().GetCharaFavorite(_data->id);
    // A record alone is not enough: a missing one and one with state 0 both show as not favourite.
    const bool isFavorite = record && record->_state > 0;
    _favoriteOnObj->SetActive(isFavorite);
    _favoriteOffObj->SetActive(!isFavorite);
}

// Needs a unit in `_data`. The save and the unit's own flag change together, then the marks are
// redrawn from the save.
void UnitDetail::OnChangeFavorite() {
    Sound().PlaySeOk();
    SaveData& save = SaveData::Get();
    if (save.GetCharaFavorite(_data->id)) {
        save.DeleteCharaFavorite(_data->id);
        _data->favorite = false;
    } else {
        save.SetCharaFavorite(_data->id, 1);
        _data->favorite = true;
    }
    UpdateFavorite();
}

void UnitDetail::InitMixAlert() {
    if (!IsPlayerUnitView()) {
        _mixAlertObj->OnHide();
        return;
    }
    _mixAlertObj->OnShow();
    // Sets the button directly, as `UpdateMixAlert` would write the save again and could raise its
    // dialog.
    _mixAlertObj->SetStatus(SaveData::Get().IsMixAlert(_data->id));
}

void UnitDetail::OnChangeMixAlert() {
    Sound().PlaySeOk();
    UpdateMixAlert(!_mixAlertObj->IsOn());
}

void UnitDetail::UpdateMixAlert(bool isOn) {
    // A weapon at its maximum level has nothing left to watch for, so the mark is refused before
    // the button or save changes. Clearing a mark is never refused.
    if (isOn && _data->weapon.IsMaxBuildLevel()) {
        const auto dialog = DialogManager::CreateDialog(DialogSizeType::M);
        dialog->SetSize(DialogSizeType::S);
        dialog->SetTextAnchor(TextAlign::Center);
        dialog->CreateCloseDialog("", Localize("ER_TXT_113"), Localize("HO_BTN_04"), nullptr);
        return;
    }
    _mixAlertObj->SetStatus(isOn);
    if (isOn) {
        SaveData::Get().AddMixAlert(_data->id);
    } else {
        SaveData::Get().DeleteMixAlert(_data->id);
    }
    // Told after the save is written, so a check made from here reads the new mark. A scene may
    // have no `UnitPages`, hence the test.
    if (UnitPages::IsExist()) {
        UnitPages::Instance().OnUpdateMixAlert();
    }
}

} // namespace drevan
