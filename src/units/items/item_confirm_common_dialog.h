#pragma once

#include "ui/dialogs/dialog_base.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/scroll_manager_item.h"
#include "units/items/item_data.h"

namespace drevan {

class ItemCreate;
class TemplateCreate;
class Text;

/// Either an item with its counts, or nothing in that place.
using ItemDataDxList = std::vector<std::optional<ItemDataDx>>;

/// One row of a confirmation: an item's picture and name, and its count before and after.
class ConfirmItem : public ScrollManagerItem {
public:
    void SetData(const std::optional<ItemDataDx>& data);

private:
    COMPONENT(ConfirmItem, ScrollManagerItem);

    Ref<Text> _nameText;
    Ref<Text> _itemNumText;
    Ref<TemplateCreate> _itemPrefabCreate;
    std::optional<ItemDataDx> _itemDataDx;
    Ref<ItemCreate> _itemCreate;
};

class ItemInfiniteScrollItem : public InfiniteScrollItem<ItemDataDx> {
public:
    void UpdateContent(const ItemDataDx& data, Callback<void(int)> onClick,
                       Callback<void(ItemDataDx)> onClickData) override;

private:
    COMPONENT(ItemInfiniteScrollItem, InfiniteScrollItem<ItemDataDx>);
    Ref<ConfirmItem> _item;
};

class ItemInfiniteScroll : public InfiniteScroll<ItemDataDx> {
public:
    /// Keeps only the places that hold an item.
    void SetData(const ItemDataDxList& datas, Callback<void(ItemDataDx)> onClick);

private:
    COMPONENT(ItemInfiniteScroll, InfiniteScroll<ItemDataDx>);
};

/// Lists what a step will consume, each item with its count before and after, and asks to go on. Its yes runs the
/// caller's step and leaves the dialog open until the caller releases it.
class ItemConfirmCommonDialog : public DialogBase {
public:
    NESTED_ENUM(ButtonType, NoYes, CancelSelect);

    /// Opens nothing without a list.
    void CreateDialog(const std::string& title, const std::string& info, ButtonType type, const ItemDataDxList* items,
                      Callback<void()> composeCallback);
    void SetData(const ItemDataDxList* items, Callback<void()> composeCallback);
    void SetButtonText(ButtonType type);
    void SetButtonText(const std::string& left, const std::string& right);
    void SetTitleText(const std::string& title);
    void SetInfoText(const std::string& info);
    void ReleaseDialog() { Close(); }

    void Open() override;
    void Close() override;
    void BackKeyClose() override { Close(); }
    void onClickNo() override { Close(); }
    void onClickYes() override;

private:
    COMPONENT(ItemConfirmCommonDialog, DialogBase);
    void InitData();

    Ref<ItemInfiniteScroll> _infiniteScroll;
    Ref<Text> _titleText;
    Ref<Text> _infoText;
    Ref<Text> _leftButtonText;
    Ref<Text> _rightButtonText;
    Callback<void()> _composeCallback;
};

} // namespace drevan
