/*
 * Lets the player choose how many of each held material to spend on a unit, and previews the level
 * they would give. A row passes its count to the panel, which records the new count in
 * _selectItemList, works the preview out again in UpdateExp and returns the count to the row. The
 * preview is a clone, so these steps leave the unit given to SetData as it is, and the owner hears
 * of each change through the update callback. SetData has to run before the rows are used.
 * Confirming hands the chosen items and the previewed unit to the build-up callback.
 */
#include "party/growth/buildup_item_select_dialog.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "party/growth/buildup_rules.h"
#include "ui/dialogs/feature_dialogs.h"
#include "ui/lists/scroll_manager.h"
#include "units/items/item_confirm_common_dialog.h"
#include "units/items/item_create.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(BuildupItemSelectDialogItem,
       FIELDS(_itemCreate, _itemTemplate, _valueText, firstIntervalTime, secondIntervalTime, nextIntervalTime),
       OPTIONAL_FIELDS(_nameText), HANDLERS(OnClickReset, OnLongUp, OnLongDown, OnLongUpRelase, OnLongDownRelase));
SCHEMA(BuildupItemSelectDialog, FIELDS(_scrollManager, _itemTemplate, _content, _buildupButton),
       HANDLERS(OnClickAutoSelect, OnClickEnter, OnClickClose));

// A row.

void BuildupItemSelectDialogItem::OnCreate() {
    Super::OnCreate();
    _longPress.Initialize(firstIntervalTime, secondIntervalTime, nextIntervalTime,
                          Bind(&BuildupItemSelectDialogItem::OnClickUpValue),
                          Bind(&BuildupItemSelectDialogItem::OnClickDownValue));
}

void BuildupItemSelectDialogItem::SetData(const ItemData& data, int value, StepCallback onPlus, StepCallback onMinus,
                                          Callback<void(const ItemData&)> onReset, Callback<bool()> isMaxLevel) {
    _data = data;
    _onPlusValueCallback = std::move(onPlus);
    _onMinusValueCallback = std::move(onMinus);
    _onResetCallback = std::move(onReset);
    _isMaxLevelCallback = std::move(isMaxLevel);
    if (!_itemIcon) {
        _itemIcon = Instantiate(_itemTemplate, _itemCreate);
        _itemIcon->object().SetActive(true);
    }
    _itemIcon->SetNotFrameData(data);
    if (_nameText) {
        _nameText->SetText(data.GetName(data.category, data.id));
    }
    SetValue(value);
}

void BuildupItemSelectDialogItem::SetValue(int value) {
    _selectValue = value;
    UpdateValue();
}

// Counts wrap around at both ends: of 5 held, 6 becomes 0 and -1 becomes 5. The panel isn't told,
// so a value set here has to agree with its list.
void BuildupItemSelectDialogItem::UpdateValue() {
    if (_selectValue > _data.num) {
        _selectValue = 0;
    } else if (_selectValue < 0) {
        _selectValue = _data.num;
    }
    _valueText->SetText(Localize("HO_TEA_FRD_26", _selectValue, _data.GetNum(true)));
}

void BuildupItemSelectDialogItem::OnClickUpValue() {
    Sound().PlaySeOk();
    _selectValue = _onPlusValueCallback(_data, _selectValue);
    UpdateValue();
    // The test comes after the callback, which has brought the preview up to date. A hold stops
    // here because one step more would wrap: with 5 held, 4 goes to 5 and the next step would give
    // 0.
    if (_isMaxLevelCallback() || _selectValue >= _data.num) {
        _longPress.ResetPress();
    }
}

void BuildupItemSelectDialogItem::OnClickDownValue() {
    Sound().PlaySeOk();
    _selectValue = _onMinusValueCallback(_data, _selectValue);
    UpdateValue();
    // A hold stops at 0, since a further step down would make MinusItemValue fill the count up
    // again.
    if (_selectValue < 1) {
        _longPress.ResetPress();
    }
}

void BuildupItemSelectDialogItem::OnClickReset() {
    Sound().PlaySeCancel();
    _selectValue = 0;
    _onResetCallback(_data);
    UpdateValue();
}

void BuildupItemSelectDialogItem::OnLongUp() {
    isPress = true;
    _longPress.OnLongUp();
}

void BuildupItemSelectDialogItem::OnLongDown() {
    isPress = true;
    _longPress.OnLongDown();
}

void BuildupItemSelectDialogItem::OnLongUpRelase() {
    // A hold that stopped itself at a limit leaves the release nothing to do.
    if (isPress && _longPress.longPressMode() == LongPressMode::None) {
        isPress = false;
        return;
    }
    isPress = false;
    _longPress.OnLongUpRelase();
}

void BuildupItemSelectDialogItem::OnLongDownRelase() {
    if (isPress && _longPress.longPressMode() == LongPressMode::None) {
        isPress = false;
        return;
    }
    isPress = false;
    _longPress.OnLongDownRelase();
}

void BuildupItemSelectDialogItem::OnFrame() {
    Super::OnFrame();
    _longPress.UpdateLongPress();
}

void BuildupItemSelectDialogItem::OnDisable() {
    // A row hidden in mid-press may get no release, and its hold could go on when the row is shown
    // again.
    _longPress.ResetPress();
    isPress = false;
    Super::OnDisable();
}

// The panel.

bool BuildupItemSelectDialog::IsOpen() const {
    return object().activeInHierarchy();
}

void BuildupItemSelectDialog::Open() {
    Sound().PlaySeWindowOpen();
    object().SetActive(true);
}

void BuildupItemSelectDialog::Close() {
    Sound().PlaySeCancel();
    object().SetActive(false);
}

void BuildupItemSelectDialog::SetData(std::shared_ptr<CharaParam> data, BuildupCallback buildupCallback,
                                      UpdateCallback updateCallback, Callback<void()> closeCallback) {
    _data = std::move(data);
    _buildupCallback = std::move(buildupCallback);
    _buildupUpdateCallback = std::move(updateCallback);
    _closeCallback = std::move(closeCallback);
    _afterUnit = _data->Clone();
    _itemDataList = Player().GetItemsFromCategory(ItemKind::BuildupMaterial);
    std::ranges::stable_sort(_itemDataList, [](const ItemData& a, const ItemData& b) { return a.rarity > b.rarity; });
    _selectItemList.clear();
    // This already calls the update callback, with a total of 0, so the owner starts from the unit
    // as it is. The callbacks and the cleared selection must therefore be in place before it.
    UpdateExp();
    CreateListItems();
}

// Rows are kept for later lists: with 8 rows and 5 items the last three are hidden. Each row in
// use starts at 0, which matches the selection that SetData has just cleared.
void BuildupItemSelectDialog::CreateListItems() {
    for (size_t i = 0; i < _itemDataList.size(); ++i) {
        if (i == _listItems.size()) {
            const Ref<BuildupItemSelectDialogItem> row = Instantiate(_itemTemplate, _content);
            row->object().SetName(_itemTemplate->object().name() + std::to_string(i));
            _scrollManager->AddChild(&row->object());
            _listItems.push_back(row);
        }
        const Ref<BuildupItemSelectDialogItem>& row = _listItems[i];
        row->object().SetActive(true);
        row->SetData(_itemDataList[i], 0, Bind(&BuildupItemSelectDialog::PlusItemValue),
                     Bind(&BuildupItemSelectDialog::MinusItemValue), Bind(&BuildupItemSelectDialog::ResetItemValue),
                     Bind(&BuildupItemSelectDialog::IsMaxLevel));
    }
    for (size_t i = _itemDataList.size(); i < _listItems.size(); ++i) {
        _listItems[i]->object().SetActive(false);
    }
}

// Works from a fresh clone and the whole selection each time, so taking items away needs no step
// of its own. The level and its experience are carried from entry to entry in `at` and written to
// the clone at the end.
void BuildupItemSelectDialog::UpdateExp() {
    const auto copy = _data->Clone();
    const auto need = [&copy](int level) { return BuildupRules::NeedOf(*copy, level); };
    BuildupRules::LevelExp at{copy->level, copy->exp};
    int total = 0;
    for (const ItemData& entry : _selectItemList) {
        // The product is taken in 64 bits, as int would overflow: 50000 items of 50000 each make
        // 2500000000.
        const int gain = WrappingSum(0, int64_t{entry.GetBuildupMaterialExp()} * entry.num);
        total = WrappingSum(total, gain);
        // No cap at the maximum level here: the count shows how far beyond it the items reach.
        at = BuildupRules::Climb(at, gain, std::numeric_limits<int>::max(), need);
    }
    copy->UpdateCharaLevel(at.level, at.exp);
    _afterUnit = copy;
    UpdateButtonEnable();
    // The preview and the button are settled before the owner is told. The call goes through a
    // copy, so that a callback which sets new data doesn't replace the function that is running.
    const auto update = _buildupUpdateCallback;
    update(copy, total);
}

void BuildupItemSelectDialog::UpdateButtonEnable() {
    _buildupButton->SetInteractable(
        std::ranges::any_of(_selectItemList, [](const ItemData& item) { return item.num > 0; }));
}

bool BuildupItemSelectDialog::IsMaxLevel() const {
    return _afterUnit->level >= _afterUnit->maxLevel;
}

// The pointer leads into _itemDataList and holds until SetData fills the list again.
const ItemData* BuildupItemSelectDialog::Held(int id) const {
    const auto found = std::ranges::find_if(_itemDataList, [id](const ItemData& item) { return item.id == id; });
    return found == _itemDataList.end() ? nullptr : &*found;
}

// An item that isn't listed yet is added whatever its count, and a listed one that falls to 0 is
// removed. Entries of 0 can therefore be present, so a non-empty list doesn't mean that something
// is chosen.
void BuildupItemSelectDialog::UpdateItemList(const ItemData& item) {
    const auto found =
        std::ranges::find_if(_selectItemList, [&](const ItemData& entry) { return entry.id == item.id; });
    if (found == _selectItemList.end()) {
        _selectItemList.push_back(item);
    } else if (item.num == 0) {
        _selectItemList.erase(found);
    } else {
        found->num = item.num;
    }
}

int BuildupItemSelectDialog::PlusItemValue(const ItemData& item, int count) {
    const ItemData* held = Held(item.id);
    if (!held) {
        return 0;
    }
    // The preview is still the one from before this step, so the item that reaches the maximum
    // level is accepted. After that, or with all held items chosen, the count wraps: of 5 held, 4
    // gives 5 and 5 gives 0.
    const int next = count < held->num && !IsMaxLevel() ? std::min(count + 1, held->num) : 0;
    ItemData entry = *held;
    entry.num = next;
    UpdateItemList(entry);
    UpdateExp();
    return next;
}

int BuildupItemSelectDialog::MinusItemValue(const ItemData& item, int count) {
    const ItemData* held = Held(item.id);
    if (!held) {
        return 0;
    }
    int next = count - 1;
    // Stepping down from 0 fills up instead, by the experience still missing. If 1000 is missing
    // and the other entries give 400, CountToCover gets 600 with this item's worth and stock. This
    // item's own entry is left out of the sum, and a need that the others already exceed is
    // clamped to 0.
    if (count < 1) {
        int64_t need = BuildupRules::GetRestExp(*_data->Clone());
        for (const ItemData& entry : _selectItemList) {
            if (entry.id != item.id) {
                need -= int64_t{entry.GetBuildupMaterialExp()} * entry.num;
            }
        }
        next = BuildupRules::CountToCover(int(std::clamp<int64_t>(need, 0, std::numeric_limits<int>::max())),
                                          {held->GetBuildupMaterialExp(), held->num});
    }
    ItemData entry = *held;
    entry.num = next;
    UpdateItemList(entry);
    UpdateExp();
    return next;
}

void BuildupItemSelectDialog::ResetItemValue(const ItemData& item) {
    if (!Held(item.id)) {
        return;
    }
    std::erase_if(_selectItemList, [&](const ItemData& entry) { return entry.id == item.id; });
    UpdateExp();
}

void BuildupItemSelectDialog::OnClickAutoSelect() {
    Sound().PlaySeOk();
    AutoSelectItem();
}

void BuildupItemSelectDialog::AutoSelectItem() {
    _selectItemList.clear();
    std::vector<BuildupRules::ItemStock> stocks;
    for (const ItemData& item : _itemDataList) {
        stocks.push_back({item.GetBuildupMaterialExp(), item.num});
    }
    // The stocks and the chosen counts follow the order of _itemDataList, so index i means the
    // same item in all three.
    const std::vector<int> chosen = BuildupRules::AutoSelectItems(stocks, BuildupRules::GetRestExp(*_data->Clone()));
    for (size_t i = 0; i < _itemDataList.size(); ++i) {
        ItemData entry = _itemDataList[i];
        entry.num = chosen[i];
        // Entries of 0 are kept too, so that the confirmation lists every held item.
        _selectItemList.push_back(entry);
        for (const Ref<BuildupItemSelectDialogItem>& row : _listItems) {
            // Hidden rows keep the data of an earlier list, perhaps with the same id, so only
            // active ones are set.
            if (row->object().active() && row->data().id == entry.id) {
                row->SetValue(chosen[i]);
            }
        }
    }
    UpdateExp();
}

void BuildupItemSelectDialog::OnClickEnter() {
    OpenConfirmationDialog();
}

void BuildupItemSelectDialog::OnClickClose() {
    const auto close = _closeCallback;
    close();
    Close();
}

void BuildupItemSelectDialog::OpenConfirmationDialog() {
    if (!_confirmDialog) {
        _confirmDialog = FeatureDialogs::CreateItemConfirmCommonDialog();
        if (!_confirmDialog) {
            return;
        }
    }
    // Taps add entries in their own order, so the selection is sorted like the rows. With 12 held
    // and 5 chosen, a line then gets 12 as its number before and 7 after.
    std::ranges::stable_sort(_selectItemList, [](const ItemData& a, const ItemData& b) { return a.rarity > b.rarity; });
    ItemDataDxList lines;
    for (const ItemData& entry : _selectItemList) {
        const ItemData* held = Held(entry.id);
        ItemDataDx line(entry);
        line.beforeNum = held ? held->GetNum(true) : 0;
        line.afterNum = line.beforeNum - entry.num;
        lines.emplace_back(line);
    }
    _confirmDialog->CreateDialog(Localize("HO_TEA_STR_CHA_TRA_04"), Localize("HO_TEA_STR_CHA_TRA_35"),
                                 ItemConfirmCommonDialog::ButtonType::NoYes, &lines,
                                 Bind(&BuildupItemSelectDialog::OnClickConfirmationDialog));
}

void BuildupItemSelectDialog::OnClickConfirmationDialog() {
    if (_buildupCallback) {
        Items chosen;
        for (const ItemData& entry : _selectItemList) {
            if (entry.num > 0) {
                chosen.push_back(entry);
            }
        }
        const auto request = _buildupCallback;
        request(chosen, _afterUnit);
    }
    if (_confirmDialog) {
        _confirmDialog->ReleaseDialog();
    }
    // Cleared so that the next confirmation creates a new dialog instead of using the released
    // one.
    _confirmDialog = nullptr;
}

} // namespace drevan
