/*
 * Runs a yes/no dialog that lists items with their counts before and after an action, and calls
 * the stored callback on yes. CreateDialog opens it, resets the texts, writes the new ones and
 * hands the items to the scroll list. The list passes each entry to an ItemInfiniteScrollItem,
 * whose ConfirmItem draws it.
 */
#include "units/items/item_confirm_common_dialog.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"
#include "ui/widgets/template_create.h"
#include "units/items/item_create.h"

namespace drevan {

// The optional pair lets a row hold its ItemCreate from the start, create it from a template, or
// do without; SetData tests for each case.
SCHEMA(ConfirmItem, FIELDS(_nameText, _itemNumText), OPTIONAL_FIELDS(_itemPrefabCreate, _itemCreate));
SCHEMA(ItemInfiniteScrollItem, FIELDS(_item));
SCHEMA(ItemInfiniteScroll);
SCHEMA(ItemConfirmCommonDialog, FIELDS(_infiniteScroll, _titleText, _infoText, _leftButtonText, _rightButtonText));

void ConfirmItem::SetData(const std::optional<ItemDataDx>& data) {
    // Without data the row keeps what it showed before.
    if (!data) {
        return;
    }
    _itemDataDx = data;
    _nameText->SetText(data->name);
    // Counts of 3 before and 5 after show as "3→5".
    _itemNumText->SetText(Format("{0}→{1}", data->beforeNum, data->afterNum));
    // Created once and then reused, since a scrolling row is filled again and again.
    if (!_itemCreate && _itemPrefabCreate) {
        _itemCreate = _itemPrefabCreate->Create()->GetComponentInTree<ItemCreate>();
    }
    if (_itemCreate) {
        _itemCreate->SetData(*data, false);
    }
}

void ItemInfiniteScrollItem::UpdateContent(const ItemDataDx& data, Callback<void(int)> onClick,
                                           Callback<void(ItemDataDx)> onClickData) {
    // The plain item converts to a filled optional, so the early return in ConfirmItem::SetData
    // does not apply here.
    _item->SetData(data);
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void ItemInfiniteScroll::SetData(const ItemDataDxList& datas, Callback<void(ItemDataDx)> onClick) {
    // Rebuilt from nothing on each call. Empty entries are left out, so a position in _dataList
    // can differ from the one in datas.
    _dataList.clear();
    for (const auto& data : datas) {
        if (data) {
            _dataList.push_back(*data);
        }
    }
    _onClickDataItem = std::move(onClick);
    // Comes after the list and the callback are in place, so that it starts from the new data.
    Init();
}

void ItemConfirmCommonDialog::Open() {
    OpenAtOnce(ButtonMode::YesNo);
}

void ItemConfirmCommonDialog::Close() {
    CloseAtOnce();
}

void ItemConfirmCommonDialog::CreateDialog(const std::string& title, const std::string& info, ButtonType type,
                                           const ItemDataDxList* items, Callback<void()> composeCallback) {
    // Checked before Open, so a call without a list leaves the dialog closed and the earlier
    // callback in place.
    if (!items) {
        return;
    }
    Open();
    // Runs before the real texts are written; after them it would blank the title and info again.
    InitData();
    SetTitleText(title);
    SetInfoText(info);
    SetButtonText(type);
    SetData(items, std::move(composeCallback));
}

void ItemConfirmCommonDialog::SetData(const ItemDataDxList* items, Callback<void()> composeCallback) {
    if (!items) {
        return;
    }
    _composeCallback = std::move(composeCallback);
    // The rows get an empty click callback, and the pointer to the list is not kept after this
    // call.
    _infiniteScroll->SetData(*items, {});
    _infiniteScroll->GroupItemUpdateData();
}

void ItemConfirmCommonDialog::InitData() {
    SetTitleText("");
    SetInfoText("");
    SetButtonText(ButtonType::NoYes);
}

void ItemConfirmCommonDialog::SetButtonText(ButtonType type) {
    // A type other than CancelSelect gets the second pair of labels.
    if (type == ButtonType::CancelSelect) {
        SetButtonText(Localize("HO_LABO_11"), Localize("HO_LABO_10"));
    } else {
        SetButtonText(Localize("HO_LABO_15"), Localize("HO_LABO_14"));
    }
}

void ItemConfirmCommonDialog::SetButtonText(const std::string& left, const std::string& right) {
    _leftButtonText->SetText(left);
    _rightButtonText->SetText(right);
}

void ItemConfirmCommonDialog::SetTitleText(const std::string& title) {
    _titleText->SetText(title);
}

void ItemConfirmCommonDialog::SetInfoText(const std::string& info) {
    _infoText->SetText(info);
}

void ItemConfirmCommonDialog::onClickYes() {
    Sound().PlaySeOk();
    // Calls a local copy, so the callback stays alive while it runs even if it replaces
    // _composeCallback or destroys the dialog.
    const auto compose = _composeCallback;
    compose();
}

} // namespace drevan
