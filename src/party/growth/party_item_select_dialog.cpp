/*
 * Lets the player choose how many resonance items to spend on a unit's weapon and shows the
 * resonance and the stock before and after. A tap changes the count by one call to NextCount,
 * while a held button repeats that step from OnFrame at a pace set by IsNextInterval. Each step
 * goes through Refresh, which redraws the count, the enter button and the figures. Nothing is
 * spent here: OnEnter hands the item and the count to its callback.
 */
#include "party/growth/party_item_select_dialog.h"

#include "assets/sound/sound_manager.h"
#include "engine/core/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "party/growth/buildup_rules.h"
#include "units/items/item_create.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(PartyItemSelectDialog,
       FIELDS(_itemNameText, _detailText, _itemCreateParent, _itemTemplate, _beforePossessionText, _afterPossessionText,
              _selectNumText, _beforeResonanceText, _afterResonanceText, _upButton, _downButton, _enterButton,
              _firstIntervalTime, _secondIntervalTime, _nextIntervalTime),
       HANDLERS(OnLongUp, OnLongUpRelase, OnLongDown, OnLongDownRelase, OnEnter, OnCancel));

// The unit must not be null, as Init reads its master data and weapon.
void PartyItemSelectDialog::SetData(std::shared_ptr<CharaParam> data, const ItemData& item, int count,
                                    Callback<void()> onCloseCallback, Callback<void(ItemData, int)> onEnterCallback) {
    _data = std::move(data);
    _item = item;
    _onCloseCallback = std::move(onCloseCallback);
    _onEnterCallback = std::move(onEnterCallback);
    _selectItemNum = count;
    _longPressMode = LongPressMode::None;
    Init();
    // The item icon is created once and reused; later calls only give it new data.
    if (!_itemCreate && _data) {
        _itemCreate = Instantiate(_itemTemplate, _itemCreateParent);
        _itemCreate->object().SetActive(true);
    }
    if (_itemCreate) {
        _itemCreate->SetData(_item, false);
    }
    SetButtonActive();
    UpdateDetail();
}

void PartyItemSelectDialog::Init() {
    _itemNameText->SetText(_item.GetName(_item.category, _item.id));
    _detailText->SetText(_item.GetItemExplanation());
    _selectNumText->SetText(std::to_string(_selectItemNum));
    // Must be set before GetMaxItemNum, which uses it to work out the limit.
    _resonanceValue = _data->masterInfo->resonanceItemNum;
    _maxItemNum = GetMaxItemNum();
}

int PartyItemSelectDialog::GetMaxItemNum() const {
    return BuildupRules::MaxResonanceItemNum(_data->weapon.Resonance, _resonanceValue, _item.num);
}

int PartyItemSelectDialog::CalcSelectNum(bool up) const {
    return BuildupRules::NextCount(_selectItemNum, _maxItemNum, up);
}

void PartyItemSelectDialog::UpSelectNum() {
    Sound().PlaySeOk();
    _selectItemNum = CalcSelectNum(true);
    Refresh();
}

void PartyItemSelectDialog::DownSelectNum() {
    Sound().PlaySeOk();
    _selectItemNum = CalcSelectNum(false);
    Refresh();
}

void PartyItemSelectDialog::Refresh() {
    _selectNumText->SetText(std::to_string(_selectItemNum));
    SetButtonActive();
    UpdateDetail();
}

// The arrows stay usable at any count, as NextCount receives the limit and handles the ends.
// Entering needs at least one item.
void PartyItemSelectDialog::SetButtonActive() {
    _upButton->SetInteractable(true);
    _downButton->SetInteractable(true);
    _enterButton->SetInteractable(_selectItemNum > 0);
}

void PartyItemSelectDialog::UpdateDetail() {
    const WeaponParam& weapon = _data->weapon;
    _beforeResonanceText->SetText(weapon.ResonanceText() + "%");
    // Widened to 64 bits before multiplying, so a large count can't overflow, then held at the
    // cap. With resonance 20, 5 per item and 3 items the result is 35, if the cap allows it.
    const int64_t after =
        std::min<int64_t>(BuildupRules::kMaxResonance, weapon.Resonance + int64_t{_resonanceValue} * _selectItemNum);
    // The new resonance is set on a clone, so the preview borrows the weapon's own text formatting
    // without altering the real weapon.
    WeaponParam copy = weapon.Clone();
    copy.SetData(weapon.Level, int(after));
    _afterResonanceText->SetText(copy.ResonanceText() + "%");
    _beforePossessionText->SetText(std::to_string(_item.num));
    _afterPossessionText->SetText(std::to_string(_item.num - _selectItemNum));
}

void PartyItemSelectDialog::OnFrame() {
    Super::OnFrame();
    if (_longPressMode != LongPressMode::None && IsNextInterval()) {
        _longPressMode == LongPressMode::Up ? UpSelectNum() : DownSelectNum();
    }
}

// Steps follow the first interval until the button has been held for _nextIntervalTime, then the
// second. With 0.5, 0.1 and 2 seconds, the count moves about twice a second at first and about ten
// times a second after two seconds. The interval restarts from zero, so a frame yields one step at
// most.
bool PartyItemSelectDialog::IsNextInterval() {
    _longPressTime += Clock::delta();
    _longPressIntervalTime += Clock::delta();
    if (_longPressIntervalTime > (_longPressTime >= _nextIntervalTime ? _secondIntervalTime : _firstIntervalTime)) {
        _longPressIntervalTime = 0;
        return true;
    }
    return false;
}

void PartyItemSelectDialog::OnLongUp() {
    _longPressMode = LongPressMode::Up;
}

void PartyItemSelectDialog::OnLongDown() {
    _longPressMode = LongPressMode::Down;
}

void PartyItemSelectDialog::OnLongUpRelase() {
    // No long press began, so this release was a tap and makes the single step. After a hold,
    // OnFrame has done the stepping and the release only clears the timers.
    if (_longPressMode == LongPressMode::None) {
        UpSelectNum();
    }
    _longPressTime = _longPressIntervalTime = 0;
    _longPressMode = LongPressMode::None;
}

void PartyItemSelectDialog::OnLongDownRelase() {
    if (_longPressMode == LongPressMode::None) {
        DownSelectNum();
    }
    _longPressTime = _longPressIntervalTime = 0;
    _longPressMode = LongPressMode::None;
}

// The dialog doesn't close itself here or in OnCancel; what follows is up to the callback.
void PartyItemSelectDialog::OnEnter() {
    Sound().PlaySeOk();
    const auto enter = _onEnterCallback;
    enter(_item, _selectItemNum);
}

void PartyItemSelectDialog::OnCancel() {
    Sound().PlaySeCancel();
    const auto close = _onCloseCallback;
    close();
}

} // namespace drevan
