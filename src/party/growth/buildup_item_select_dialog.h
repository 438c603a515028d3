/*
 * Declares the level-up page's item panel and the rows it shows. A row reports a step or a reset
 * through callbacks, and the panel's PlusItemValue, MinusItemValue and ResetItemValue have the
 * matching shapes. The panel keeps the held items, the chosen items and a forecast unit side by
 * side, so they have to be kept in step when a count changes. Its page opens it, hands over the
 * unit with SetData, and gets the choice and the forecast back through callbacks.
 */
#pragma once

#include "engine/scene/component.h"
#include "ui/input/long_press_controller.h"
#include "ui/lists/scroll_manager_item.h"
#include "units/items/item_data.h"

#include <memory>
#include <vector>

namespace drevan {

class AllAlphaAnimation;
class Button;
class CharaParam;
class ItemConfirmCommonDialog;
class ItemCreate;
class ScrollManager;
class Text;

/// One experience item of the panel: its picture, the count chosen against the count held, and plus, minus and
/// reset. Holding plus or minus repeats.
class BuildupItemSelectDialogItem : public ScrollManagerItem {
public:
    using StepCallback = Callback<int(const ItemData&, int)>;

    // isMaxLevel is a question and not a plain bool, because the answer can change with each count
    // chosen in another row.
    void SetData(const ItemData& data, int value, StepCallback onPlus, StepCallback onMinus,
                 Callback<void(const ItemData&)> onReset, Callback<bool()> isMaxLevel);
    void SetValue(int value);
    int selectValue() const { return _selectValue; }
    const ItemData& data() const { return _data; }

    void OnClickUpValue();
    void OnClickDownValue();
    void OnClickReset();
    void OnLongUp();
    void OnLongDown();
    void OnLongUpRelase();
    void OnLongDownRelase();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    COMPONENT(BuildupItemSelectDialogItem, ScrollManagerItem);
    void UpdateValue();

    ItemData _data;
    int _selectValue = 0;
    StepCallback _onPlusValueCallback;
    StepCallback _onMinusValueCallback;
    Callback<void(const ItemData&)> _onResetCallback;
    Callback<bool()> _isMaxLevelCallback;
    // One controller and one set of intervals serve both directions, so plus and minus share this
    // press state.
    LongPressController _longPress;
    bool isPress = false;
    float firstIntervalTime = 0.25f;
    float secondIntervalTime = 0.06f;
    float nextIntervalTime = 1.2f;

    Ref<SceneObject> _itemCreate;
    Ref<ItemCreate> _itemIcon;
    Ref<ItemCreate> _itemTemplate;
    Ref<Text> _valueText;
    Ref<Text> _nameText;
};

/// The panel of the level-up page where experience items are chosen: one row for each held item, an automatic choice
/// that covers what the unit needs to reach its maximum level, and a live preview handed to the page.
class BuildupItemSelectDialog : public Component {
public:
    using Items = std::vector<ItemData>;
    using BuildupCallback = Callback<void(Items, std::shared_ptr<CharaParam>)>;
    using UpdateCallback = Callback<void(std::shared_ptr<CharaParam>, int)>;

    bool IsOpen() const;
    void Open();
    void Close();
    // The page calls this right after Open. buildupCallback carries the chosen items and the
    // forecast unit once the choice is decided, updateCallback carries the forecast and the total
    // experience for the live preview, and closeCallback lets the page bring back its own buttons
    // and the plain values of the unit.
    void SetData(std::shared_ptr<CharaParam> data, BuildupCallback buildupCallback, UpdateCallback updateCallback,
                 Callback<void()> closeCallback);

    void OnClickAutoSelect();
    void OnClickEnter();
    void OnClickClose();

    // Has the shape of the row's StepCallback, as MinusItemValue does; changing one signature
    // means changing the rows too.
    int PlusItemValue(const ItemData& item, int count);
    int MinusItemValue(const ItemData& item, int count);
    void ResetItemValue(const ItemData& item);
    bool IsMaxLevel() const;
    void AutoSelectItem();

    const Items& selectItemList() const { return _selectItemList; }
    const Items& itemDataList() const { return _itemDataList; }
    const std::shared_ptr<CharaParam>& afterUnit() const { return _afterUnit; }
    const std::vector<Ref<BuildupItemSelectDialogItem>>& listItems() const { return _listItems; }

private:
    COMPONENT(BuildupItemSelectDialog, Component);
    void CreateListItems();
    void UpdateExp();
    void UpdateButtonEnable();
    void UpdateItemList(const ItemData& item);
    void OpenConfirmationDialog();
    void OnClickConfirmationDialog();
    const ItemData* Held(int id) const;

    std::shared_ptr<CharaParam> _data;
    // The unit as the present choice would leave it, in contrast to _data, which the page passed
    // in.
    std::shared_ptr<CharaParam> _afterUnit;
    Items _itemDataList;
    Items _selectItemList;
    std::vector<Ref<BuildupItemSelectDialogItem>> _listItems;
    Ref<ItemConfirmCommonDialog> _confirmDialog;
    BuildupCallback _buildupCallback;
    UpdateCallback _buildupUpdateCallback;
    Callback<void()> _closeCallback;

    Ref<ScrollManager> _scrollManager;
    Ref<BuildupItemSelectDialogItem> _itemTemplate;
    Ref<SceneObject> _content;
    Ref<Button> _buildupButton;
};

} // namespace drevan
